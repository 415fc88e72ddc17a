/*
 * Holds three parallel tables of Spanish sun-sign texts, each a std::array of twelve string views
 * over literals. The position in each array is the sign: 0 is Aries and 11 is Pisces, as the
 * inline markers show. A caller that indexes by sign number therefore depends on that order, and
 * reordering or inserting an entry silently moves text to the wrong sign. Because std::array fills
 * missing initialisers with empty views, a dropped entry still compiles and leaves Pisces empty.
 * Only the markers guard the count.
 */
#include "content/es/SunSignTexts.h"

namespace orbika::content::es {

// Each paragraph addresses the reader as "tú". The paragraphs tend to avoid gendered adjectives by
// wording through "persona" or "alguien", as in "Eres una persona honesta". Keep both habits when
// editing, so every sign reads alike. Each paragraph is one literal split into pieces, and every
// piece but the last ends with a blank. Dropping that blank would weld the last word of one piece
// to the first word of the next.
const std::array<std::string_view, 12> kPositiveTraits = {
    // Aries
    "Te enfrentas a la vida de cara, y ese es tu don. Donde otros dudan, tú ya has dado el primer "
    "paso, y tu valor anima a quienes te rodean a atreverse también. Lo tuyo es empezar: los "
    "proyectos nuevos, las ideas nuevas y los caminos nuevos te despiertan, y tu energía puede "
    "llevar a todo un equipo a través de ese comienzo difícil que frena la mayoría de los planes. "
    "Eres una persona honesta y directa, así que la gente siempre sabe a qué atenerse contigo, y "
    "aunque tu genio se enciende enseguida, nunca guardas rencor. Te encantan los retos y te "
    "recuperas de los tropiezos más deprisa que casi nadie, porque ves cada derrota como una "
    "lección. Tu entusiasmo es contagioso, tu lealtad es feroz, y cuando alguien que te importa "
    "necesita quien le defienda, eres la primera persona en dar la cara.",
    // Taurus
    "Eres el suelo firme sobre el que otros construyen. Con paciencia, fiabilidad y calma, no te "
    "precipitas, pero cuando te comprometes llegas hasta el final con una constancia tranquila "
    "que sobrevive a cualquier duda. Tienes una mente práctica y un verdadero talento para hacer "
    "crecer lo que tienes, ya sea dinero, un jardín o una amistad, porque sabes que lo que vale "
    "de verdad necesita tiempo. Tus sentidos están muy despiertos: aprecias la buena comida, las "
    "telas finas, una melodía hermosa y la comodidad de un hogar bien cuidado, y compartes "
    "generosamente esos placeres con las personas que quieres. Tu lealtad llega hasta la médula y "
    "cumples tu palabra aunque te cueste. En una crisis, tu presencia tranquiliza a todo el "
    "mundo, y tu sentido común encuentra a menudo la respuesta sencilla que se les escapa a las "
    "mentes más brillantes.",
    // Gemini
    "Tu mente es rápida, curiosa y está siempre despierta. Ves conexiones que a otros se les "
    "escapan, aprendes cosas nuevas con una facilidad sorprendente y puedes hablar con casi "
    "cualquiera de casi cualquier tema, lo que te convierte en un puente maravilloso entre "
    "personas e ideas. Tienes ingenio y un espíritu juguetón, y tu sentido del humor aligera "
    "hasta el día más pesado. Los cambios no te asustan: te adaptas deprisa, haces malabares con "
    "varias tareas a la vez y encuentras algo interesante en cualquier situación. Comunicar se te "
    "da de maravilla, ya sea escribiendo, enseñando, vendiendo o simplemente contando una buena "
    "historia durante la cena, y tus palabras pueden abrir puertas. Tu espíritu joven hace que "
    "sigas aprendiendo toda la vida, y tu apertura a otros puntos de vista te hace una persona "
    "justa y difícil de engañar. Contigo, la vida rara vez es aburrida.",
    // Cancer
    "Tienes un corazón profundo y protector y un don poco común para hacer que la gente se sienta "
    "en casa. Tu intuición es extraordinaria: percibes los estados de ánimo antes de que se diga "
    "una palabra y a menudo sabes lo que alguien necesita antes que esa misma persona. Cuidas de "
    "tu familia y de tus amistades con devoción, y quienes te importan pueden contar con que "
    "recordarás sus cumpleaños, sus preocupaciones y sus platos favoritos. Tu memoria es larga y "
    "rica, y atesoras las tradiciones, las fotografías antiguas y las historias que unen a las "
    "generaciones. Bajo tu trato amable hay una tenacidad auténtica: como el cangrejo, te aferras "
    "a lo que importa y no lo sueltas con facilidad. También tienes buen olfato para el dinero y "
    "los recursos, y vas construyendo seguridad poco a poco para que a quienes cuidas nunca les "
    "falte de nada. Tu imaginación es muy viva, tu compasión es sincera y tu bondad deja huella "
    "en todos los que comparten tu mesa.",
    // Leo
    "Tienes una calidez que ilumina cualquier lugar en el que entras. Con tu generosidad, tu gran "
    "corazón y un orgullo en el mejor sentido de la palabra, crees en ti y, en la misma medida, "
    "en quienes te rodean. Lideras con naturalidad, no porque exijas atención, sino porque a tu "
    "lado los demás se sienten con más valor y más vida. Tu creatividad es intensa y a menudo "
    "teatral; te encanta expresarte, ya sea sobre un escenario, en una sala de juntas o a través "
    "de tu forma de vestir y de decorar tu casa. Eres leal a tus amistades y proteges a quienes "
    "quieres, y cuando entregas tu corazón, lo entregas por completo. Tienes un profundo sentido "
    "del honor y de la dignidad, y esperas juego limpio tanto de ti como de los demás. Tu "
    "optimismo es contagioso, tu risa es fácil y sabes convertir una velada cualquiera en una "
    "celebración. Cuando la vida te derriba, tu orgullo te ayuda a levantarte de nuevo con la "
    "cabeza bien alta. Los más pequeños, los artistas y quienes parten con desventaja encuentran "
    "en ti a alguien que les defiende, y tu aliento puede cambiar el rumbo de la vida de una "
    "persona.",
    // Virgo
    "Tienes una mente aguda y analítica y buen ojo para los detalles que todos los demás pasan "
    "por alto. Con tu sentido práctico, tu modestia y tu capacidad de esfuerzo, encuentras "
    "verdadera satisfacción en la tarea bien hecha y en que las cosas funcionen sin tropiezos. "
    "Resolver problemas se te da de forma natural, y la gente acude a ti en busca de consejos "
    "sensatos porque piensas antes de hablar. Tu vocación de servicio es sincera: ayudas en "
    "silencio, sin pedir aplausos. Te importan la salud, el orden y los buenos hábitos, y tu "
    "esfuerzo constante convierte las pequeñas mejoras en resultados duraderos.",
    // Libra
    "Tienes un sentido natural del equilibrio, la belleza y la justicia. Ves las dos caras de "
    "cada cuestión y eres capaz de sentar a una misma mesa a personas enfrentadas para que de "
    "verdad se escuchen, lo que te da un gran talento para la diplomacia y la mediación. Tu "
    "encanto es auténtico y amable; haces que los demás se sientan a gusto, y tus buenos modales "
    "y tu tacto abren puertas que la fuerza nunca abriría. Tienes un gusto refinado y un sentido "
    "de la armonía en el color, la forma y el sonido, así que tu entorno y tu trabajo suelen "
    "tener una elegancia que parece no costarte nada. La vida en pareja saca lo mejor de ti, y "
    "eres una compañía atenta y considerada que valora de verdad el punto de vista de la otra "
    "persona. Tu sentido de la justicia es fuerte, y alzas la voz cuando algo es injusto.",
    // Scorpio
    "Tienes profundidad, intensidad y una voluntad que pocos pueden igualar. Cuando decides que "
    "algo importa, le dedicas toda tu atención y no paras hasta llegar al fondo. Tu percepción es "
    "aguda: lees entre líneas, notas los motivos ocultos y captas la verdad detrás de las "
    "palabras corteses, lo que te da un talento excelente para investigar, indagar o trazar "
    "estrategias. Tu lealtad es feroz, y las pocas personas a las que dejas entrar en tu círculo "
    "íntimo ganan a alguien que estará a su lado pase lo que pase. No te dan miedo los temas "
    "difíciles, y el valor con el que afrontas el dolor y el cambio te da un poder extraordinario "
    "para sanar y transformar, tanto a ti como a los demás. Tu magnetismo silencioso atrae a la "
    "gente sin esfuerzo.",
    // Sagittarius
    "En el fondo tienes alma exploradora, siempre con la mirada puesta en el próximo horizonte. "
    "Con tu optimismo, tu mente abierta y tu buen humor, das un aire de aventura a todo lo que "
    "haces, y tu entusiasmo puede sacar a todo un grupo de un ambiente sombrío. Amas la libertad "
    "y el aprendizaje a partes iguales; los viajes, la filosofía, las culturas extranjeras y las "
    "grandes ideas alimentan tu espíritu, y tienes el don de ver el sentido más amplio que hay "
    "detrás de los sucesos cotidianos. Tu honestidad es a veces refrescante, y la gente confía en "
    "ti porque dices lo que piensas. Tu generosidad es espontánea, y compartes sin llevar la "
    "cuenta tu tiempo, tus conocimientos y tu risa. Crees en la suerte y en las personas, y esa "
    "fe tiene la costumbre de hacerse realidad. Cuando guías, enseñas o acompañas a tus "
    "amistades, inspiras a los demás a pensar en grande, apuntar más alto y confiar en que el "
    "camino que tienen por delante guarda algo maravilloso.",
    // Capricorn
    "Tienes ambición, disciplina y una paciencia admirable. Te marcas metas a largo plazo y "
    "avanzas hacia ellas paso a paso, y tu capacidad para el trabajo constante y cuidadoso te "
    "permite lograr aquello de lo que otros solo hablan. Te tomas en serio la responsabilidad; la "
    "gente cuenta contigo porque cumples tus promesas y estás ahí cuando hace falta. Entiendes de "
    "forma práctica el dinero, la estructura y la organización, y a menudo eres quien construye "
    "algo que perdura, ya sea una empresa, una carrera o una tradición familiar. Tu humor seco "
    "sorprende a quienes creen que todo en ti es seriedad, y tu lealtad hacia las personas que "
    "quieres es profunda. Con los años sueles ganar ligereza y confianza, y recoges el fruto de "
    "todo lo que sembraste con tanta paciencia.",
    // Aquarius
    "Tu forma de pensar es original y tienes la mirada puesta en el futuro. Con independencia e "
    "inventiva, cuestionas las viejas reglas e imaginas mejores maneras de hacer las cosas, y tus "
    "ideas suelen ir muy por delante de su tiempo. Te importa la gente de un modo amplio y "
    "humanitario, y te atraen las causas, las comunidades y los grupos que quieren hacer el mundo "
    "más justo. Con tus amistades eres leal y aceptas a los demás tal como son, por poco "
    "convencionales que resulten, y tratas a todo el mundo de igual a igual, desde el personal de "
    "limpieza hasta la presidencia de la empresa. Tu mente es clara y objetiva, así que sabes "
    "mantener la calma y la sensatez cuando las emociones se desbordan. La ciencia, la tecnología "
    "y las ideas nuevas te fascinan, y no te da miedo desmarcarte de la multitud cuando crees "
    "tener razón. Tu visión inspira a los demás a cambiar.",
    // Pisces
    "Tienes un alma dulce y compasiva y una imaginación sin límites. Sientes lo que sienten los "
    "demás, a menudo sin que haga falta una palabra, y tu bondad hace que la gente se sienta "
    "comprendida de verdad. El arte, la música, la poesía y los sueños te hablan directamente al "
    "corazón, y es muy posible que tengas un auténtico don creativo o espiritual. Sabes adaptarte "
    "y aceptar, fluir con los cambios y ver lo bueno en personas a las que otros ya han dado por "
    "perdidas. Tu intuición es fuerte, y tus corazonadas sobre las personas y las situaciones "
    "suelen acertar. Das sin reservas, perdonas con facilidad y aportas una magia serena a la "
    "vida diaria. En un mundo duro, tu ternura y tu fe recuerdan a todos que la suavidad también "
    "es una forma de fuerza.",
};

// Most entries open by turning the matching positive trait into its drawback ("Tu firmeza puede
// convertirse en terquedad"), and several close with advice. The entry at each index must describe
// the same sign as the entry at that index in kPositiveTraits, because both tables are read by one
// sign number.
const std::array<std::string_view, 12> kNegativeTraits = {
    // Aries
    "Tu rapidez puede convertirse en impaciencia. Puede que tomes decisiones antes de conocer "
    "todos los datos y que luego te frustres cuando los detalles que te saltaste vuelven para "
    "hacerte tropezar. Tu genio se enciende deprisa, y aunque olvidas una discusión igual de "
    "rápido, las personas a las que contestaste mal pueden recordarla mucho más tiempo. Te "
    "encanta empezar, pero puedes perder el interés cuando pasa la emoción del principio y dejar "
    "proyectos a medias. La competición te impulsa, pero también puede volverte impaciente con la "
    "gente más lenta y hacer que te cueste admitir un error. Aprender a parar, escuchar y "
    "terminar lo que empiezas hará que tu fuego sea aún más fuerte.",
    // Taurus
    "Tu firmeza puede convertirse en terquedad. Cuando te has decidido, a cualquiera le cuesta "
    "hacerte cambiar de idea, incluso cuando los datos nuevos dicen que deberías. Puede que te "
    "resistas al cambio solo porque es desconocido, y que te aferres a personas, costumbres o "
    "posesiones más tiempo del que te conviene. Tu amor por la comodidad puede caer en el exceso, "
    "y cuando te presionan demasiado, tu enfado lento puede estallar con una fuerza sorprendente.",
    // Gemini
    "Tu mente inquieta puede dispersar tu energía. Puede que empieces muchas cosas y termines "
    "pocas, saltando a la siguiente idea brillante antes de que la anterior pueda crecer. Como "
    "ves todas las caras de una cuestión, a veces cuesta saber qué piensas, y los demás pueden "
    "verte como alguien inconstante o cambiante. El aburrimiento es tu enemigo, y para escapar de "
    "él puede que hables más de lo que escuchas, cotillees un poco o te quedes en la superficie "
    "de cosas que merecen profundidad. A veces tu cabeza manda tanto sobre tu corazón que pareces "
    "distante. La concentración es la habilidad discreta que libera tus talentos.",
    // Cancer
    "Tu sensibilidad puede hacer que te hieran con facilidad. Puede que te tomes como algo "
    "personal comentarios sin importancia, que te encierres en tu caparazón y que esperes que los "
    "demás adivinen lo que te pasa en lugar de decírselo. Tu estado de ánimo puede cambiar como "
    "las mareas, y quienes te rodean no siempre saben qué versión de ti se van a encontrar. Como "
    "te aferras con tanta fuerza, puede costarte perdonar, soltar el pasado o dejar que los hijos "
    "ya mayores y los viejos amores sigan su camino. Tu cuidado protector puede volverse "
    "asfixiante o convertirse en una preocupación constante. Cuando te falta seguridad, puede que "
    "te aferres a personas y cosas más de lo que es sano.",
    // Leo
    "Tu orgullo, que tantas veces es una virtud, también puede hacerte tropezar. Te gusta que te "
    "admiren, y cuando cesan los aplausos o alguien no se fija en tu esfuerzo, puede dolerte en "
    "lo más hondo. Puedes ser dominante: das por hecho que tu manera es la correcta y tomas el "
    "mando aunque nadie te lo haya pedido. Las críticas te duelen más de lo que dejas ver, y "
    "puede que reacciones con la dignidad herida en lugar de escuchar lo que te están diciendo. "
    "Tu generosidad puede convertirse en derroche, y tu amor por ser el centro de atención puede "
    "hacer que las personas más calladas se sientan ignoradas. A veces la vanidad o la terquedad "
    "te pueden. Aprender a compartir el escenario con elegancia hará que tu luz brille todavía "
    "más.",
    // Virgo
    "Tu ojo para el detalle puede convertirse en perfeccionismo. Puede que te exijas con dureza, "
    "y tus sugerencias bienintencionadas pueden sonar a crítica a oídos de los demás. Te "
    "preocupas con facilidad y puedes darle vueltas a cosas pequeñas hasta que parecen enormes. A "
    "veces te centras tanto en arreglar lo que va mal que te olvidas de disfrutar de lo que ya va "
    "bien.",
    // Libra
    "Tu deseo de mantener la paz puede hacerte caer en la indecisión. Puede que sopeses cada "
    "opción hasta que pase el momento de elegir, o que aceptes cosas solo para evitar un "
    "conflicto. Puedes apoyarte demasiado en la aprobación ajena y perder de vista lo que de "
    "verdad quieres. Detrás de tu encanto puede esconderse un resentimiento silencioso cuando has "
    "cedido una vez de más. Las palabras sinceras, dichas con amabilidad, te sientan bien.",
    // Scorpio
    "Tu intensidad tiene su lado oscuro. Puedes encerrarte en el secreto y guardarte lo que "
    "sientes de verdad hasta que se convierte en algo difícil de manejar. Cuando sufres una "
    "traición, puede costarte de verdad perdonar, y el deseo de desquitarte puede apoderarse de "
    "ti. Los celos y el afán de posesión pueden colarse en tus relaciones más cercanas, y tu "
    "necesidad de control puede alejar justo a las personas que quieres tener cerca. También "
    "puedes desconfiar de las buenas intenciones y mantener la guardia alta demasiado tiempo. La "
    "confianza, dada con sabiduría, es tu camino hacia la verdadera paz.",
    // Sagittarius
    "Tu amor por la libertad puede darte un carácter inquieto y difícil de atar. Puede que "
    "prometas más de lo que puedes cumplir y que sigas adelante antes de rematar los detalles. Tu "
    "sinceridad, aunque bienintencionada, puede ser brusca, y tus palabras pueden herir más de lo "
    "que imaginas. También puedes descuidar el dinero y el tiempo, perder la paciencia con la "
    "rutina y tender a tomar los límites sensatos como una invitación a ponerlos a prueba.",
    // Capricorn
    "Tu ambición puede llegar a consumirlo todo. Puede que antepongas el trabajo y la posición al "
    "descanso, la diversión y las personas que quieres, y que luego te preguntes por qué la vida "
    "te pesa tanto. Puedes caer en el pesimismo y esperar lo peor para no llevarte una decepción, "
    "y tu cautela puede frenarte ante oportunidades que merecen un sí. Hay quien percibe en ti "
    "frialdad y rigidez, sobre todo cuando insistes en hacer las cosas como se han hecho siempre. "
    "A menudo te exiges demasiado y te cuesta reconocer el valor de tu propio trabajo. Recuerda "
    "que el éxito significa poco si nunca te detienes a disfrutarlo con los demás.",
    // Aquarius
    "Tu independencia puede convertirse en distancia. Puede que te importe mucho la humanidad en "
    "general y, sin embargo, guardes las distancias con la persona concreta que tienes delante, "
    "sobre todo cuando las emociones se desbordan. Puedes aferrarte tercamente a tus ideas, con "
    "la convicción de tener razón porque las has pensado a fondo, y puede que descartes los "
    "sentimientos por ilógicos. Tu necesidad de ser diferente puede convertirse en espíritu de "
    "contradicción y llevarte a rebelarte contra las normas solo porque son normas. Tus amistades "
    "a veces te encuentran imprevisible: un día todo calidez y al siguiente, todo distancia. "
    "También puede que te resistas a la intimidad por miedo a que te cueste la libertad. Dejar "
    "entrar a la gente y mostrarle tu corazón hará más fuertes tus ideales.",
    // Pisces
    "Tu sensibilidad puede desbordarte. Puede que absorbas el estado de ánimo de los demás hasta "
    "el punto de no saber qué sentimientos son tuyos. Cuando la realidad se vuelve demasiado "
    "dura, puede que te refugies en tus fantasías, evites las decisiones difíciles o busques una "
    "salida fácil. Hay quien puede aprovecharse de tu bondad, y puede costarte decirle que no a "
    "nadie. Unos límites claros y un poco de estructura práctica protegerán tus dones más "
    "delicados.",
};

// Each entry is a single comma-separated string of five to seven names. Sagittarius and Capricorn
// have seven. Where a list is split across pieces, the blank at a break keeps the text intact:
// "Jeff " followed by "Bezos" joins into one name only because the first piece ends with a space.
const std::array<std::string_view, 12> kFamousPersons = {
    // Aries
    "Thomas Jefferson, Vincent van Gogh, J. P. Morgan, Maya Angelou, Hans Christian Andersen",
    // Taurus
    "Karl Marx, Johannes Brahms, Audrey Hepburn, George Lucas, Mark Zuckerberg",
    // Gemini
    "John F. Kennedy, Marilyn Monroe, Frank Lloyd Wright, Ralph Waldo Emerson, Henry Kissinger",
    // Cancer
    "Elon Musk, Frida Kahlo, Tom Hanks, John D. Rockefeller, Giorgio Armani",
    // Leo
    "Napoleón Bonaparte, Barack Obama, Neil Armstrong, Andy Warhol, Henry Ford, George Soros",
    // Virgo
    "Warren Buffett, Michael Jackson, Madre Teresa de Calcuta, León Tolstói, Agatha Christie",
    // Libra
    "Mahatma Gandhi, Oscar Wilde, John Lennon, Margaret Thatcher, George Gershwin",
    // Scorpio
    "Bill Gates, Marie Curie, Pablo Picasso, Leonardo DiCaprio, Fiódor Dostoyevski",
    // Sagittarius
    "Winston Churchill, Mark Twain, Walt Disney, Frank Sinatra, Jimi Hendrix, Emily Dickinson, "
    "Andrew Carnegie",
    // Capricorn
    "Isaac Newton, Martin Luther King Jr., Elvis Presley, Louis Pasteur, Johannes Kepler, Jeff "
    "Bezos, Conrad Hilton",
    // Aquarius
    "Wolfgang Amadeus Mozart, Charles Darwin, Thomas Edison, Oprah Winfrey, Virginia Woolf",
    // Pisces
    "Albert Einstein, Miguel Ángel Buonarroti, Steve Jobs, Alan Greenspan, Alexander Graham Bell",
};

} // namespace orbika::content::es
