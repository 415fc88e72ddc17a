/*
 * Holds one Spanish career description per sign as string views over static literals, in a fixed
 * array of twelve. The entries follow the same Aries-to-Pisces order that the inline comments
 * mark. Each text addresses the reader informally in the second person and ties the sign's traits
 * to the kinds of work it suits, so a view taken from it stays valid for the whole run.
 */
#include "content/es/CareerTexts.h"

namespace orbika::content::es {

// Paragraph breaks are written as a CR LF pair inside the literal. The Aries and Leo texts have
// one, Cancer has two, and the other nine have none, so a text holds one to three paragraphs;
// splitting on LF alone would leave a trailing CR on each earlier paragraph. Pieces are joined at
// compile time, so the space at the end of a piece is what separates its last word from the next.
// When the literals are stored as UTF-8, accented letters take two bytes each, so size() counts
// bytes rather than letters.
const std::array<std::string_view, 12> kCareerTexts = {
    // Aries
    "Tienes un alto concepto de ti, y en el trabajo esa confianza es tu motor. Crees que puedes "
    "hacer el trabajo mejor que nadie, y muy a menudo tienes razón. Empiezas los proyectos con un "
    "arranque de entusiasmo y superas obstáculos que frenarían a cualquiera. Cuando un plan "
    "fracasa o un jefe te dice que no, puede que estalles un momento, pero el enfado no te dura. "
    "A la mañana siguiente ya vas tras una meta nueva con energía renovada.\r\n"
    "Destacas en las profesiones que premian el valor y la rapidez: las fuerzas armadas, los "
    "servicios de emergencia, el deporte, la cirugía, las ventas, el derecho o crear tu propia "
    "empresa. Recibir órdenes no se te da bien. Has nacido para liderar, y eres más feliz cuando "
    "marcas el ritmo y los demás te siguen.",
    // Taurus
    "La banca, las finanzas y los negocios son tu terreno natural. Tienes una mente tranquila y "
    "práctica y un verdadero olfato para el valor de las cosas, así que sabes lo que vale algo "
    "mucho antes de que los demás terminen sus cálculos. Quienes te contratan confían en ti por "
    "tu constancia, tu paciencia y tu minuciosidad, y nunca tomas a la ligera una decisión de "
    "dinero. Te va bien en la banca, la contabilidad, el asesoramiento de inversiones, el negocio "
    "inmobiliario o al frente de una empresa sólida que crece poco a poco. El progreso lento y "
    "seguro te sienta mejor que los saltos repentinos. Cuando has construido algo, lo proteges "
    "con lealtad y determinación, y tu trabajo cuidadoso suele llevarte a una riqueza duradera.",
    // Gemini
    "Las palabras y las ideas son tus herramientas. Eres una persona rápida, ingeniosa y "
    "expresiva, por lo que la interpretación, la radio y la televisión, el periodismo y el mundo "
    "editorial son carreras excelentes para ti. Te encanta la variedad y odias la rutina, así que "
    "un trabajo en el que cada día trae gente nueva e historias nuevas saca lo mejor de ti. Sabes "
    "escribir, presentar, entrevistar y editar, a menudo todo a la vez, y tu encanto luminoso "
    "conquista a cualquier público.",
    // Cancer
    "En el trabajo lideras a tu manera, con suavidad. Cuidas de tus colegas como si fueran de la "
    "familia, te das cuenta de quién está cansado o preocupado, y la gente acaba contando con tu "
    "atención constante y tu apoyo leal.\r\n"
    "Tu creatividad es mayor de lo que muchos imaginan, rica en ideas y en una intuición "
    "silenciosa. Pero una advertencia para quienes trabajan contigo: que nunca confundan tu "
    "amabilidad con debilidad. Si te tratan injustamente, no lo olvidas, y tus cambios de humor "
    "pueden enfriar el ambiente de toda la oficina de la noche a la mañana.\r\n"
    "Te van las profesiones que cuidan y protegen, como la enfermería, la enseñanza, la "
    "hostelería, el trabajo social, el sector inmobiliario, la historia o un pequeño negocio "
    "familiar propio.",
    // Leo
    "En el trabajo eres una persona generosa, orgullosa y con una seguridad enorme en ti. Regalas "
    "tu tiempo, tus elogios y tus ánimos, y tus colegas se sienten atraídos por tu calidez. A "
    "cambio esperas respeto, y necesitas sentir que tu trabajo se ve y se valora. Trabajas duro "
    "cuando el escenario es tuyo. Las críticas te duelen, pero te recuperas apuntando aún más "
    "alto. Te comportas como quien ha nacido para dirigir, y en una crisis los demás te buscan "
    "con naturalidad para encontrar rumbo y valor.\r\n"
    "Brillas en las profesiones con público o con autoridad: la interpretación, la política, la "
    "dirección de empresas, el espectáculo, el diseño, la moda o al frente de tu propio negocio.",
    // Virgo
    "Eres la fuerza discreta que hay detrás de todo equipo de éxito. Destacas en los puestos de "
    "apoyo, donde tu ojo para el detalle y tu sentido del deber hacen que todo funcione sin "
    "tropiezos, y te desenvuelves igual de bien de cara al público, recibiendo a la clientela, "
    "respondiendo preguntas y resolviendo problemas con calma. Trabajas con método y se puede "
    "contar contigo, y tu mesa, tus archivos y tus agendas siempre están en orden. Tus colegas "
    "confían en que detectarás los errores que otros pasan por alto. Otros buscan los focos, pero "
    "a ti te enorgullece el trabajo bien hecho. Te van las carreras en la administración, la "
    "contabilidad, la edición, la investigación, la sanidad y el control de calidad. A veces te "
    "exiges demasiado a ti y a los demás. Recuerda que tu alto nivel de exigencia es un don, y "
    "compártelo con paciencia en lugar de con quejas.",
    // Libra
    "Das lo mejor de ti cuando trabajas con personas. Con tu encanto, tu tacto y tu sentido de la "
    "justicia, haces que los demás se sientan a gusto y que cualquier reunión vaya más fluida. Te "
    "van bien las profesiones que te ponen en contacto con mucha gente: el derecho, la "
    "diplomacia, las relaciones públicas, los recursos humanos, las ventas, la hostelería y la "
    "orientación psicológica. También tienes un fino sentido de la belleza, así que la moda, el "
    "interiorismo, el comercio de arte y el sector de la estética son opciones igual de "
    "naturales. Tus buenos modales te abren muchas puertas. Te desagrada el conflicto y prefieres "
    "encontrar una solución que contente a todos, lo que te convierte en una persona mediadora y "
    "negociadora de gran talento. Trabajas mejor en un entorno agradable y en pareja o en equipo "
    "que en solitario. Tu punto débil es la indecisión, y puede que tardes demasiado en elegir. "
    "Confía en tu criterio, y tu diplomacia te llevará lejos.",
    // Scorpio
    "En los negocios, tenerte como rival impone respeto. Estudias cada detalle, guardas tus "
    "planes para ti y esperas con paciencia el momento justo para actuar. Quienes te subestiman "
    "pronto se arrepienten, porque ves a través de cualquier farol y notas al instante cualquier "
    "debilidad. Aun así, también trabajas con solidez, discreción y total fiabilidad. Cuando te "
    "comprometes con una tarea lo das todo, trabajas muchas horas sin quejarte y terminas lo que "
    "otros abandonan. No te desanimas con facilidad, y la presión solo agudiza tu concentración. "
    "Te van las carreras relacionadas con la investigación, la estrategia o la gestión de crisis: "
    "el trabajo de detective, la cirugía, la psicología, las finanzas, los seguros y la "
    "investigación científica. Eres leal a quien se gana tu respeto. Modera tu intensidad con tus "
    "colegas, y tu fuerza y tu resistencia te llevarán a lo más alto.",
    // Sagittarius
    "Llevas energía y buen humor a cualquier oficina. Tu optimismo es contagioso, tus bromas "
    "animan a los colegas cansados y tu entusiasmo puede convertir un proyecto aburrido en una "
    "aventura. Tu humor rápido es un regalo para cualquier equipo. Trabajas mejor cuando tienes "
    "libertad, espacio para moverte y una meta que te ilusiona. La rutina y las normas estrictas "
    "te inquietan, y puede que busques discretamente la salida si un trabajo te parece una jaula. "
    "Te van las carreras relacionadas con los viajes, la enseñanza, el mundo editorial, el "
    "derecho, el deporte o el trabajo en el extranjero, donde tu mente abierta y tu amor por el "
    "aprendizaje tienen espacio para crecer. Hablas con honestidad y franqueza, a veces "
    "demasiada, y con las ganas de ayudar puede que prometas más de lo que puedes cumplir. "
    "Aprende a terminar lo que empiezas. Con un poco de disciplina, tu confianza alegre y tu "
    "amplitud de miras harán que todo el mundo se alegre de trabajar a tu lado.",
    // Capricorn
    "Nadie en el zodiaco trabaja con tanto tesón como tú. Con ambición, disciplina y paciencia, "
    "subes en tu carrera peldaño a peldaño. Aceptas las responsabilidades de buena gana y cargas "
    "con lo que otros evitan, y a menudo te quedas hasta tarde para asegurarte de que el trabajo "
    "queda bien hecho. Tus colegas respetan tu fiabilidad, y tus superiores pronto se dan cuenta "
    "de que se te puede confiar cualquier cosa. Con el tiempo acabas liderando con naturalidad, "
    "con calma bajo presión y firmeza en tus decisiones. Te van las carreras en la dirección de "
    "empresas, la administración pública, la ingeniería, la banca, la ciencia y cualquier gran "
    "organización con una estructura clara. Te importa más lo práctico que lo vistoso, y valoras "
    "más los resultados que los elogios. Tus métodos son tradicionales, pero funcionan y "
    "perduran. Ten cuidado de que el trabajo no se trague toda tu vida. Reserva tiempo para la "
    "familia y el descanso, y tu larga subida a la cima te traerá éxito y satisfacción a la vez.",
    // Aquarius
    "Quieres que tu trabajo importe. Las causas humanitarias te atraen con fuerza, y nada te "
    "llena tanto como que tu esfuerzo ayude a las personas o mejore la sociedad. Te van las "
    "carreras en las organizaciones benéficas, la reforma social, la política, la ciencia, la "
    "tecnología y la invención, donde tu mente original puede encontrar respuestas nuevas a "
    "problemas viejos. Tratas a todo el mundo con cordialidad y franqueza, desde el personal de "
    "limpieza hasta la dirección, y trabajas bien en grupos que comparten tus ideales. Las normas "
    "rígidas y las intrigas de oficina te frustran, y puede que desafíes a la autoridad cuando "
    "crees que se equivoca. Tu independencia es una fortaleza. Contigo nadie se aburre. Elige un "
    "campo que encaje con tus valores, y tu visión podrá inspirar a quienes te rodean.",
    // Pisces
    "Tu imaginación es tu mayor don profesional. Sientes con intensidad los estados de ánimo, los "
    "colores y los sonidos, y te van las profesiones creativas como la música, la pintura, la "
    "fotografía, el cine, la danza, la poesía y el diseño. El trabajo de cuidar a otros también "
    "te llama, en la enfermería, la terapia o las organizaciones benéficas. Necesitas un lugar de "
    "trabajo amable y flexible, porque los plazos implacables y los conflictos ruidosos te "
    "desgastan. La rutina te aburre, pero cuando un proyecto te llega al corazón trabajas con una "
    "entrega constante. Confía en tu talento y deja que tus sueños se conviertan en tu trabajo.",
};

} // namespace orbika::content::es
