<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Banners</name>
    <message>
        <source>%1%2 Now</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1Click Here To Visit %2 Now</source>
        <translation>%1Haz clic aquí y visita %2</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
</context>
<context>
    <name>BirthData</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Corrige el día o el mes!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Corrige el día o el mes!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Escribe solo letras de la A a la Z, sin tildes ni ñ.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en internet</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca de este programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Gana dinero en &amp;internet</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>No default printer is set up on this computer.</source>
        <translation>No hay ninguna impresora predeterminada configurada en este equipo.</translation>
    </message>
    <message>
        <source>The printer %1 refused the job.</source>
        <translation>La impresora %1 ha rechazado el trabajo.</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Orbika Finance Astrology report</source>
        <translation>Informe de Orbika Finance Astrology</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>No se pudo componer el informe.</translation>
    </message>
</context>
<context>
    <name>SavedFileAccess</name>
    <message>
        <source>That is not a file name.</source>
        <translation>Eso no es un nombre de archivo.</translation>
    </message>
    <message>
        <source>Too many symbolic links lead to it.</source>
        <translation>Hay demasiados enlaces simbólicos que llevan hasta él.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is a stream inside another file, not a file.</source>
        <translation>Es un flujo dentro de otro archivo, no un archivo.</translation>
    </message>
    <message>
        <source>The path is longer than the 259 characters Windows allows.</source>
        <translation>La ruta supera los 259 caracteres que admite Windows.</translation>
    </message>
    <message>
        <source>Error %1.</source>
        <translation>Error %1.</translation>
    </message>
</context>
<context>
    <name>SavedReadingFiles</name>
    <message>
        <source>Save Your Coworker Compatibility Result ....</source>
        <translation>Guarda tu resultado de compatibilidad laboral ....</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Formato de texto enriquecido</translation>
    </message>
    <message>
        <source>Orbika Free Coworker Compatibility</source>
        <translation>Orbika Compatibilidad laboral gratuita</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Guarda tu resultado de los signos del zodiaco ....</translation>
    </message>
    <message>
        <source>Orbika Free Zodiac Signs</source>
        <translation>Orbika Signos del zodiaco gratuitos</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;.
%2</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written</extracomment>
        <translation>No se pudo guardar la lectura en «%1».
%2</translation>
    </message>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Este archivo es de solo lectura.
Vuelve a intentarlo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Elige el archivo de origen</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Financial Astrology</source>
        <translation>Astrología financiera</translation>
    </message>
    <message>
        <source>Orbika Financial Astrology</source>
        <translation>Orbika Astrología financiera</translation>
    </message>
    <message>
        <source>Career Astrology</source>
        <translation>Astrología profesional</translation>
    </message>
    <message>
        <source>Orbika Career Astrology</source>
        <translation>Orbika Astrología profesional</translation>
    </message>
    <message>
        <source>Zodiac Lucky Sign</source>
        <translation>Signo Zodiacal de la Suerte</translation>
    </message>
    <message>
        <source>Orbika Zodiac Lucky Sign</source>
        <translation>Orbika Signo Zodiacal de la Suerte</translation>
    </message>
    <message>
        <source>Find My Zodiac &amp;Lucky Sign</source>
        <translation>Descubre tu Signo Zodiacal de la Su&amp;erte</translation>
    </message>
    <message>
        <source>Zodiac Communication Sign</source>
        <translation>Signo Zodiacal de la Comunicación</translation>
    </message>
    <message>
        <source>Orbika Zodiac Communication Sign</source>
        <translation>Orbika Signo Zodiacal de la Comunicación</translation>
    </message>
    <message>
        <source>Find My Zodiac &amp;Communication Sign</source>
        <translation>Descubre tu Signo Zodiacal de la &amp;Comunicación</translation>
    </message>
    <message>
        <source>Zodiac Energy Sign</source>
        <translation>Signo Zodiacal de la Energía</translation>
    </message>
    <message>
        <source>Orbika Zodiac Energy Sign</source>
        <translation>Orbika Signo Zodiacal de la Energía</translation>
    </message>
    <message>
        <source>Find My Zodiac &amp;Energy Sign</source>
        <translation>Descubre tu Signo Zodiacal de la &amp;Energía</translation>
    </message>
    <message>
        <source>Zodiac Power Sign</source>
        <translation>Signo Zodiacal del Poder</translation>
    </message>
    <message>
        <source>Orbika Zodiac Power Sign</source>
        <translation>Orbika Signo Zodiacal del Poder</translation>
    </message>
    <message>
        <source>Find My Zodiac &amp;Power Sign</source>
        <translation>Descubre tu Signo Zodiacal del &amp;Poder</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible de este programa.
¿Quieres comprobar si hay una actualización?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orbika Finance Astrology: financial, career and planet-sign readings.</source>
        <translation>Orbika Astrología Financiera: lecturas financieras, profesionales y de los signos de los planetas.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the one argument, as the help and the usage line write it.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A saved reading (.zod or .cwc) to open.</source>
        <translation>Una lectura guardada (.zod o .cwc) que abrir.</translation>
    </message>
    <message>
        <source>Usage: orbika [--help] [--version] [%1]</source>
        <translation>Uso: orbika [--help] [--version] [%1]</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
    </message>
</context>
<context>
    <name>orbika-reading</name>
    <message>
        <source>sun sign, its profile and the financial profile</source>
        <translation>signo solar, su perfil y el perfil financiero</translation>
    </message>
    <message>
        <source>sun sign and the career profile</source>
        <translation>signo solar y perfil profesional</translation>
    </message>
    <message>
        <source>the Zodiac Lucky Sign: Jupiter&apos;s sign</source>
        <translation>el Signo Zodiacal de la Suerte: el signo de Júpiter</translation>
    </message>
    <message>
        <source>the Zodiac Communication Sign: Mercury&apos;s sign</source>
        <translation>el Signo Zodiacal de la Comunicación: el signo de Mercurio</translation>
    </message>
    <message>
        <source>the Zodiac Energy Sign: Vesta&apos;s sign</source>
        <translation>el Signo Zodiacal de la Energía: el signo de Vesta</translation>
    </message>
    <message>
        <source>the Zodiac Power Sign: Pluto&apos;s sign</source>
        <translation>el Signo Zodiacal del Poder: el signo de Plutón</translation>
    </message>
    <message>
        <source>Usage: orbika-reading KIND --name NAME --date YYYY-MM-DD [--json] [--report]
       orbika-reading open FILE [--json] [--report]
       orbika-reading save KIND --name NAME --date YYYY-MM-DD FILE</source>
        <translation>Uso: orbika-reading TIPO --name NOMBRE --date AAAA-MM-DD [--json] [--report]
     orbika-reading open ARCHIVO [--json] [--report]
     orbika-reading save TIPO --name NOMBRE --date AAAA-MM-DD ARCHIVO</translation>
    </message>
    <message>
        <source>Gives an Orbika Finance Astrology reading for a name and birth date.</source>
        <translation>Da una lectura de Orbika Astrología Financiera para un nombre y una fecha de nacimiento.</translation>
    </message>
    <message>
        <source>KIND is one of:</source>
        <translation>TIPO es uno de estos:</translation>
    </message>
    <message>
        <source>%1 (years %2-%3)</source>
        <extracomment>%1 what the reading gives, %2 and %3 the first and last year it reads</extracomment>
        <translation>%1 (años %2-%3)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>  --name NAME    the person&apos;s name (the planet-sign readings take letters and blanks)</source>
        <translation>  --name NOMBRE  el nombre de la persona (las lecturas de los signos planetarios solo admiten letras de la A a la Z y espacios)</translation>
    </message>
    <message>
        <source>  --date DATE    the birth date, YYYY-MM-DD</source>
        <translation>  --date FECHA   la fecha de nacimiento, AAAA-MM-DD</translation>
    </message>
    <message>
        <source>  --json         print the reading as one JSON object</source>
        <translation>  --json         muestra la lectura como un único objeto JSON</translation>
    </message>
    <message>
        <source>  --report       print the Financial or Career report as the report window shows it</source>
        <translation>  --report       muestra el informe financiero o profesional tal como aparece en la ventana del informe</translation>
    </message>
    <message>
        <source>  --lang CODE    write in that language: en or es (without it LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose)</source>
        <translation>  --lang CÓDIGO  escribe en ese idioma: en o es (sin esta opción, lo eligen LANGUAGE, LC_ALL, LC_MESSAGES y LANG)</translation>
    </message>
    <message>
        <source>  --help         print this help and exit</source>
        <translation>  --help         muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>  --version      print the version and exit</source>
        <translation>  --version      muestra la versión y termina</translation>
    </message>
    <message>
        <source>open reads a saved reading (.zod: Financial, .cwc: Career) and prints it; save writes one.</source>
        <translation>open lee una lectura guardada (.zod: financiera, .cwc: profesional) y la muestra; save guarda una.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be read or written, 2 bad usage or input refused.</source>
        <translation>Estado de salida: 0 correcto, 1 no se pudo leer o escribir un archivo, 2 uso incorrecto o datos rechazados.</translation>
    </message>
    <message>
        <source>The date must be written YYYY-MM-DD, for example 1975-03-21.</source>
        <translation>La fecha debe escribirse AAAA-MM-DD, por ejemplo 1975-03-21.</translation>
    </message>
    <message>
        <source>The %1 reading covers the years %2 to %3.</source>
        <extracomment>%1 the reading&apos;s name, %2 and %3 the first and last year it reads</extracomment>
        <translation>La lectura «%1» abarca los años de %2 a %3.</translation>
    </message>
    <message>
        <source>Sun Sign: %1</source>
        <translation>Signo solar: %1</translation>
    </message>
    <message>
        <source>Only the financial and career readings have a report.</source>
        <translation>Solo las lecturas financiera y profesional tienen informe.</translation>
    </message>
    <message>
        <source>Date of Birth: %1 %2 %3</source>
        <extracomment>As the planet-sign windows write a birth date: %1 the day, %2 the month&apos;s name, %3 the year</extracomment>
        <translation>Fecha de nacimiento: %1 de %2 de %3</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <extracomment>%1 an option such as --name</extracomment>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>Unexpected %1.</source>
        <extracomment>%1 a word of the command line that has no place in it</extracomment>
        <translation>No se esperaba %1.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <extracomment>%1 what was given as an option</extracomment>
        <translation>Opción desconocida: %1.</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8 text; check the terminal&apos;s character set.</source>
        <translation>El nombre no es texto UTF-8 válido; revisa el juego de caracteres del terminal.</translation>
    </message>
    <message>
        <source>The name has %1 characters; a name may have at most %2.</source>
        <extracomment>%1 how many characters the name has, %2 the most it may have</extracomment>
        <translation>El nombre tiene %1 caracteres; un nombre puede tener como máximo %2.</translation>
    </message>
    <message>
        <source>The name takes %1 bytes; a name may take at most %2.</source>
        <extracomment>%1 how many bytes the name takes, %2 the most it may take</extracomment>
        <translation>El nombre ocupa %1 bytes; un nombre puede ocupar como máximo %2.</translation>
    </message>
    <message>
        <source>A reading needs --name and --date.</source>
        <translation>Una lectura necesita --name y --date.</translation>
    </message>
    <message>
        <source>Unknown reading %1.</source>
        <extracomment>%1 the word given for the kind of reading</extracomment>
        <translation>Lectura desconocida: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Only financial and career readings can be saved.</source>
        <translation>Solo se pueden guardar las lecturas financieras y profesionales.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <extracomment>%1 what was given as the file</extracomment>
        <translation>«%1» no es un nombre de archivo.</translation>
    </message>
    <message>
        <source>open takes one file.</source>
        <translation>open necesita un solo archivo.</translation>
    </message>
    <message>
        <source>save takes a reading and one file.</source>
        <translation>save necesita un tipo de lectura y un solo archivo.</translation>
    </message>
</context>
<context>
    <name>orbika::BirthEntryControls</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Date Of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>orbika::LinkLabel</name>
    <message>
        <source>Link: opens a page in your web browser</source>
        <translation>Enlace: abre una página en tu navegador web</translation>
    </message>
</context>
<context>
    <name>orbika::PlanetSignEntryWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>orbika::PlanetSignResultWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>orbika::ReadingEntryWindow</name>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir una lectura &amp;guardada</translation>
    </message>
    <message>
        <source>&amp;Get My Career Astrology Reading</source>
        <translation>&amp;Obtén tu lectura de Astrología profesional</translation>
    </message>
    <message>
        <source>&amp;Get My Financial Astrology Reading</source>
        <translation>&amp;Obtén tu lectura de Astrología financiera</translation>
    </message>
</context>
<context>
    <name>orbika::ReadingResultWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>orbika::ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <translation>Guardar como P&amp;DF</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed.
%1</source>
        <translation>No se pudo imprimir el informe.
%1</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to &quot;%1&quot;.
%2</source>
        <translation>No se pudo guardar el informe en «%1».
%2</translation>
    </message>
</context>
<context>
    <name>orbika::ToolWindow</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>orbika::WelcomePanel</name>
    <message>
        <source>Welcome to Orbika Finance Astrology</source>
        <translation>Te damos la bienvenida a Orbika Astrología Financiera</translation>
    </message>
    <message>
        <source>Orbika Finance Astrology includes the following programs</source>
        <translation>Orbika Astrología Financiera incluye los siguientes programas</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
</context>
<context>
    <name>orbika::frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. </source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en internet y gana dinero en línea. Consigue este programa con tu propia marca para tu sitio web. </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>orbika::frmCareerAstrologyDisplay</name>
    <message>
        <source>Orbika Career Astrology Result</source>
        <translation>Resultado de Orbika Astrología profesional</translation>
    </message>
    <message>
        <source>Your Career Profile</source>
        <translation>Tu perfil profesional</translation>
    </message>
    <message>
        <source>Your Sun Sign</source>
        <translation>Tu signo solar</translation>
    </message>
    <message>
        <source>Your career profile is shown here once you have asked for a reading.</source>
        <translation>Tu perfil profesional aparecerá aquí cuando hayas pedido una lectura.</translation>
    </message>
    <message>
        <source>Sign picture</source>
        <translation>Imagen del signo</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
</context>
<context>
    <name>orbika::frmCareerAstrologyMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Your Personal Details</source>
        <translation>Tus datos personales</translation>
    </message>
</context>
<context>
    <name>orbika::frmFinancialAstrologyDisplay</name>
    <message>
        <source>Profile pages</source>
        <translation>Páginas del perfil</translation>
    </message>
    <message>
        <source>Sun Sign Profile</source>
        <translation>Perfil del signo solar</translation>
    </message>
    <message>
        <source>Financial Profile</source>
        <translation>Perfil financiero</translation>
    </message>
    <message>
        <source>Full-brand offer</source>
        <translation>Oferta con tu propia marca</translation>
    </message>
    <message>
        <source>Sign picture</source>
        <translation>Imagen del signo</translation>
    </message>
    <message>
        <source>Star Sign</source>
        <translation>Signo zodiacal</translation>
    </message>
    <message>
        <source>Financial profile</source>
        <translation>Perfil financiero</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>BirthStone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personajes famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
</context>
<context>
    <name>orbika::frmFinancialAstrologyMain</name>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
</context>
<context>
    <name>orbika::frmMDI</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
