/*
 * Holds four parallel tables of Spanish readings for Pluto, Jupiter, Mercury and Vesta, each with
 * twelve string views addressed by the same Aries-first sign index as the other Spanish content.
 * The tables are independent constants with no shared state. What ties them together is that
 * position n means the same sign in every one, so a sign index computed once can select a reading
 * from any of them. Each non-empty reading opens with "Con", its body and the Spanish sign name,
 * which makes a misplaced entry visible when read back. The four bodies come in the same order as
 * their heading pairs in kLabels in ProfileTexts.cpp.
 */
#include "content/es/PlanetTexts.h"

namespace orbika::content::es {

// The first two slots are empty literals rather than being left out: the brace list still has
// twelve entries, so Gemini stays at index 2 and Pisces at 11. Deleting them would shift Gemini to
// index 0 and leave indexes 10 and 11 as value-initialised empty views, so every sign would get
// the wrong reading without any error. An empty entry has size() zero, so a caller can test
// empty() to tell these two slots from a real reading.
const std::array<std::string_view, 12> kPlutoTexts = {
    // Aries
    "",
    // Taurus
    "",
    // Gemini
    "Con Plutón en Géminis, tu poder está en las palabras y las ideas. Cambias las cosas haciendo "
    "las preguntas que otros evitan, y una sola conversación puede dar un giro a todo tu camino. "
    "La curiosidad es tu llave para renovarte.",
    // Cancer
    "Con Plutón en Cáncer, tus cambios más profundos empiezan en casa y en la familia. Te aferras "
    "con fuerza, pero cuando por fin sueltas un vínculo antiguo, ganas audacia. La seguridad que "
    "construyes con tus propias manos es tu verdadero poder.",
    // Leo
    "Con Plutón en Leo, sientes el impulso de dejar huella y de que te vean tal como eres. Tu "
    "poder crece cuando creas, diriges y subes al escenario con valentía. El orgullo puede "
    "atraparte, pero cada vez que lo superas renaces con un corazón más cálido y generoso y una "
    "visión más amplia.",
    // Virgo
    "Con Plutón en Virgo, transformas tu vida a través del trabajo, la salud y los hábitos "
    "cotidianos bien cuidados. Ves lo que no funciona y lo arreglas con calma. Tu poder está en "
    "la destreza y el servicio, y los pequeños cambios constantes acaban dando forma a una "
    "versión completamente nueva de ti.",
    // Libra
    "Con Plutón en Libra, tus grandes cambios llegan a través de la pareja y los socios. Cada "
    "relación cercana te transforma, y te atraen la justicia y el equilibrio. Tu poder está en "
    "unir a las personas y en saber cuándo un acuerdo o un vínculo debe terminar.",
    // Scorpio
    "Con Plutón en Escorpio, vives la vida con toda su intensidad. Para ti nada es superficial, y "
    "no te asustan las crisis, las pérdidas ni los secretos. Después de cada final vuelves a "
    "levantarte con más fuerza y más sabiduría que nunca.",
    // Sagittarius
    "Con Plutón en Sagitario, tu poder nace de tus creencias y de la búsqueda de sentido. Los "
    "viajes, los estudios y las grandes ideas te transforman a fondo. Cuando una fe ya no encaja "
    "contigo, la dejas ir y encuentras otra más verdadera.",
    // Capricorn
    "Con Plutón en Capricornio, transformas el mundo mediante la estructura y la ambición. "
    "Respetas la autoridad, pero la pones a prueba. Tu poder crece con la paciencia, la "
    "disciplina y el sentido del deber.",
    // Aquarius
    "Con Plutón en Acuario, tu poder actúa a través de los grupos, las redes y las ideas "
    "nuevas. Cuestionas las normas que solo sirven a unos pocos y ayudas a derribar lo que ya "
    "no funciona para todos. El cambio llega cuando te unes a quienes comparten tu visión del "
    "futuro.",
    // Pisces
    "Con Plutón en Piscis, te transformas a través del sentimiento, la imaginación y la fe. "
    "Percibes lo que hay bajo la superficie y sabes dejar que los viejos miedos se disuelvan. "
    "Tu poder es una compasión serena, y tus sueños pueden sanar a los demás tanto como a ti.",
};

// All twelve Jupiter entries are non-empty. The sign names in their openings, such as Géminis,
// Cáncer and Escorpio, are spelled as in kSignDisplayNames, so a reading agrees with that table's
// name for the same index. Lengths vary: Cancer's entry has two sentences and Leo's three. Nothing
// here sets a maximum length, and any layout that shows these texts has to cope with the longest
// one.
const std::array<std::string_view, 12> kJupiterTexts = {
    // Aries
    "Con Júpiter en Aries, la suerte te llega cuando actúas primero y preguntas después. Los "
    "comienzos audaces, las empresas nuevas y los riesgos valientes suelen recompensarte. Confía "
    "en tu instinto, toma la iniciativa y las oportunidades se irán abriendo a tu paso.",
    // Taurus
    "Con Júpiter en Tauro, tu fortuna crece despacio pero con paso firme. La paciencia, el buen "
    "gusto y una mano segura con el dinero te traen recompensas duraderas. Invierte en lo que es "
    "sólido y real, y tu patrimonio no dejará de crecer.",
    // Gemini
    "Con Júpiter en Géminis, tu suerte viaja a través de las conversaciones, el comercio y los "
    "contactos. Un comentario casual, una llamada o un viaje corto pueden abrirte una puerta "
    "nueva. Cuanto más aprendes, compartes y te relacionas, más oportunidades parecen encontrarte.",
    // Cancer
    "Con Júpiter en Cáncer, la suerte fluye desde el hogar, la familia y el cuidado de los demás. "
    "La vivienda y los ahorros suelen darte buenos resultados, y la bondad que das vuelve a ti "
    "multiplicada.",
    // Leo
    "Con Júpiter en Leo, tu suerte brilla más cuando te pones bajo los focos. La generosidad, la "
    "confianza y un toque teatral atraen el éxito hacia ti. La gente apoya con gusto a quien "
    "lidera con un gran corazón, así que muestra tus talentos con orgullo: el reconocimiento y la "
    "recompensa llegarán en buena medida.",
    // Virgo
    "Con Júpiter en Virgo, tu fortuna llega a través del trabajo duro, la destreza y la atención "
    "al detalle. Prosperas siendo útil y mejorando lo que otros pasan por alto. Una planificación "
    "cuidadosa, unas rutinas sanas y un servicio honrado te traen ganancias estables y seguras.",
    // Libra
    "Con Júpiter en Libra, tu suerte llega a través de otras personas. Las asociaciones, los "
    "contratos y el trato justo te traen ganancias, y el encanto abre puertas que la fuerza nunca "
    "abriría. Elige bien a tus aliados y comparte el éxito.",
    // Scorpio
    "Con Júpiter en Escorpio, la fortuna se encuentra bajo la superficie. La investigación, los "
    "recursos compartidos y las inversiones pueden recompensarte bien. Confía en tu agudo "
    "instinto y guarda para ti tus mejores planes.",
    // Sagittarius
    "Con Júpiter en Sagitario, el planeta de la suerte está en casa, y tu optimismo es un imán "
    "para la buena fortuna. Los viajes, los estudios superiores y los vínculos con el extranjero "
    "pueden traerte ganancias. Apunta alto y mantén la fe en el futuro, pero procura no prometer "
    "más de lo que puedes dar.",
    // Capricorn
    "Con Júpiter en Capricornio, tu suerte se gana, no se regala. La disciplina, las metas a "
    "largo plazo y el respeto por las tradiciones te traen un éxito que perdura. Tus recompensas "
    "crecen con cada año que pasa.",
    // Aquarius
    "Con Júpiter en Acuario, la suerte llega a través de las amistades, los grupos y las ideas "
    "nuevas. La tecnología y las causas que ayudan a mucha gente pueden impulsarte. Tu forma "
    "original de pensar es tu mayor activo en la vida.",
    // Pisces
    "Con Júpiter en Piscis, tu suerte se guía por la intuición y la compasión. Ayudar a los "
    "demás, el trabajo creativo y una fe serena te traen bendiciones inesperadas. Sigue tus "
    "sueños, pero mantén un pie en la tierra.",
};

// Same Aries-to-Pisces index order: index 5, for example, opens "Con Mercurio en Virgo". The
// readings address the reader as tú. Where a trait could take a gendered adjective, some sentences
// hang it on a feminine noun instead. Examples are Sagittarius's "Eres una persona honesta, franca
// y entusiasta" and the use of "tu mente" for several signs. The text therefore reads the same for
// any reader, and edits should keep adjectives attached to such nouns.
const std::array<std::string_view, 12> kMercuryTexts = {
    // Aries
    "Con Mercurio en Aries, piensas deprisa y dices lo que piensas sin rodeos. Decides con "
    "rapidez y te gusta ir al grano. Tus ideas llegan como destellos brillantes y discutes con "
    "entusiasmo. Detente a escuchar y tus palabras tendrán más peso.",
    // Taurus
    "Con Mercurio en Tauro, piensas con calma y hablas con una autoridad serena. Te tomas tu "
    "tiempo para decidir, pero una vez que lo tienes claro rara vez cambias de opinión. Aprendes "
    "mejor haciendo, y tu sentido práctico hace que la gente confíe en tus consejos sobre dinero.",
    // Gemini
    "Con Mercurio en Géminis, tu mente es rápida, curiosa y nunca se detiene. Te encanta hablar, "
    "leer, escribir e intercambiar ideas, y puedes seguir varios hilos a la vez. Aprender te "
    "resulta fácil y te adaptas en un instante a los datos nuevos. Tu reto es concentrarte, así "
    "que termina un proyecto antes de empezar el siguiente.",
    // Cancer
    "Con Mercurio en Cáncer, piensas con los sentimientos y recuerdas todo lo que te llegó al "
    "corazón. Te comunicas con calidez y cariño, y captas lo que los demás quieren decir aunque "
    "no lo digan. Tus decisiones se guían por el instinto y por las necesidades de quienes "
    "quieres, y tu memoria es un tesoro.",
    // Leo
    "Con Mercurio en Leo, hablas con seguridad, colorido y un sentido natural del drama. La gente "
    "escucha cuando cuentas una historia, y eres capaz de inspirar a toda una sala. Piensas a lo "
    "grande y con audacia, y decides con el corazón. No te cierres a otras opiniones y los demás "
    "te seguirán.",
    // Virgo
    "Con Mercurio en Virgo, tu mente es aguda, precisa y analítica. Te fijas en los pequeños "
    "detalles que a otros se les escapan, y te encanta ordenar, organizar y mejorar. Aprendes con "
    "un estudio minucioso y solo decides después de sopesar cada dato. Tus palabras son claras y "
    "útiles, pero procura no angustiarte demasiado por pequeñeces.",
    // Libra
    "Con Mercurio en Libra, tienes un talento natural para la diplomacia y sopesas todos los "
    "puntos de vista antes de hablar. Te comunicas con gracia, tacto y encanto, y sabes encontrar "
    "puntos en común. Decidir puede llevarte un tiempo, porque quieres actuar con justicia, pero "
    "tus elecciones son equilibradas y sabias.",
    // Scorpio
    "Con Mercurio en Escorpio, tu mente es profunda, inquisitiva y difícil de engañar. Ves más "
    "allá de la charla superficial hasta el motivo oculto, y guardas para ti tus pensamientos. "
    "Aprendes llegando a la raíz de cada tema. Cuando por fin hablas, tus palabras son pocas, "
    "directas y poderosas.",
    // Sagittarius
    "Con Mercurio en Sagitario, piensas a grandes rasgos y sueñas a lo grande. Eres una persona "
    "honesta, franca y entusiasta, y disfrutas debatiendo sobre filosofía, viajes y el sentido de "
    "la vida. Aprendes mejor cuando un tema te inspira y pierdes el interés cuando no. Decide con "
    "la mirada puesta en el futuro, pero revisa también los detalles.",
    // Capricorn
    "Con Mercurio en Capricornio, piensas de forma práctica, ordenada y seria. Planificas con "
    "antelación, eliges tus palabras con cuidado y decides según lo que funciona. Aprendes con "
    "estructura y experiencia, y en los negocios la gente valora tu buen criterio. La paciencia "
    "es tu fuerza.",
    // Aquarius
    "Con Mercurio en Acuario, tu mente es original, inventiva y adelantada a su tiempo. Disfrutas "
    "de las ideas nuevas, la ciencia y la tecnología, y no te da miedo pensar distinto de la "
    "mayoría. Te comunicas con franqueza y valoras más la verdad que el acuerdo por cortesía. Las "
    "decisiones te llegan en repentinos destellos de lucidez.",
    // Pisces
    "Con Mercurio en Piscis, piensas en imágenes, sentimientos e impresiones. Tu imaginación es "
    "muy viva y a menudo sabes cosas sin saber cómo. Te comunicas con una empatía delicada, así "
    "que confía en tu intuición a la hora de decidir.",
};

// Vesta's twelve entries are all non-empty too, so among the four tables only kPlutoTexts has
// slots that hold no reading. Many entries pair where effort goes with advice on not running it
// down. Index 3, Cancer, for example, ends by telling the reader to look after themselves or their
// reserves will run out. The matching label pair in kLabels calls Vesta an asteroid, not a planet,
// and these readings keep to the same wording about energy.
const std::array<std::string_view, 12> kVestaTexts = {
    // Aries
    "Con Vesta en Aries, tu energía arde con fuerza y rapidez. Te entregas a los retos nuevos y a "
    "tus metas personales. Empieza con audacia, pero dosifica tus fuerzas para no agotarte.",
    // Taurus
    "Con Vesta en Tauro, tu energía es constante y duradera. Te dedicas a construir seguridad, "
    "comodidad y belleza. El descanso, la buena comida y el tiempo en la naturaleza te devuelven "
    "las fuerzas cuando te sientes sin energía.",
    // Gemini
    "Con Vesta en Géminis, tu empuje se alimenta de ideas, aprendizaje y conversación. Te "
    "entregas a escribir, enseñar y compartir noticias. Concéntrate en una sola meta cada vez "
    "para no perder la chispa.",
    // Cancer
    "Con Vesta en Cáncer, tu entrega se dirige al hogar y la familia. Sacas energía de cuidar a "
    "quienes quieres y de crear un lugar seguro. Recuerda cuidarte también a ti, o tus reservas "
    "se agotarán.",
    // Leo
    "Con Vesta en Leo, tu energía es cálida, creativa y generosa. Pones el corazón en expresarte, "
    "en el juego y en las personas que te admiran. Mantén vivo tu empuje haciendo un trabajo que "
    "te llene de orgullo, y tómate tiempo para disfrutar de los resultados.",
    // Virgo
    "Con Vesta en Virgo, te centras en el trabajo, la salud y el servicio. Te entregas a hacer "
    "las cosas bien. Concéntrate en lo que de verdad importa y olvídate de la perfección "
    "innecesaria.",
    // Libra
    "Con Vesta en Libra, dedicas tu energía a las relaciones, la armonía y la belleza. Das lo "
    "mejor de ti en equipo, pero guarda parte de tu fuerza para tus propios sueños.",
    // Scorpio
    "Con Vesta en Escorpio, tu empuje es intenso y secreto. Te comprometes por completo con los "
    "vínculos profundos y las causas ocultas. Suelta los viejos rencores para seguir con fuerza.",
    // Sagittarius
    "Con Vesta en Sagitario, tu energía crece con cada búsqueda. Te entregas a la verdad, el "
    "aprendizaje, los viajes y la fe. Concéntrate en metas que den sentido a tu vida y nunca te "
    "faltarán el fuego ni el ánimo.",
    // Capricorn
    "Con Vesta en Capricornio, tu empuje es fuerte y constante. Te dedicas a tu carrera, a tus "
    "deberes y a las metas a largo plazo. Equilibra el trabajo con el descanso, y tu ambición te "
    "llevará lejos en la vida.",
    // Aquarius
    "Con Vesta en Acuario, tu energía está al servicio del grupo y del futuro. Te entregas a tus "
    "amistades y a tus causas. Protege tu propio tiempo para conservar la frescura.",
    // Pisces
    "Con Vesta en Piscis, tu entrega es espiritual y compasiva. Te das sin reservas a los demás y "
    "a tus sueños. Pon límites amables para que tu energía nunca se agote.",
};

} // namespace orbika::content::es
