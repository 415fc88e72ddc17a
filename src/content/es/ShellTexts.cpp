/*
 * Defines the Spanish shell texts declared in the matching header. Each one is a constant string
 * view over a single literal, and the compiler joins adjacent literal pieces into that literal.
 * Every piece but the last must therefore end with a blank, or two words will run together.
 */
#include "content/es/ShellTexts.h"

namespace orbika::content::es {

// The welcome paragraph names the three kinds of reading the program offers: money, career and
// planetary signs.
const std::string_view kWelcomeIntro =
    "Orbika Astrología Financiera te ofrece lecturas astrológicas personales a partir de tu "
    "nombre y tu fecha de nacimiento. Descubre lo que dicen los astros sobre tu dinero, tu "
    "carrera profesional y los signos de los planetas.";

// Ends by asking the reader to click, so it reads correctly only where it is shown as a link.
const std::string_view kCoBrandOffer =
    "¡Pon tu nombre en este programa! Adaptamos Orbika Astrología Financiera a la marca de tu web "
    "y tus visitantes tendrán un motivo para volver. Haz clic aquí para saber más.";

// Like the co-brand offer, it closes with a call to click.
const std::string_view kFullBrandOffer =
    "Oportunidad de negocio desde casa. Consigue este programa con tu propia marca para tu sitio "
    "web y empieza a ganar dinero en internet sin salir de casa. Haz clic aquí para saber más.";

// Speaks of the sun sign, so it fits the entry window of the financial reading.
const std::string_view kFinancialIntro =
    "Escribe tu nombre y tu fecha de nacimiento para conocer tu perfil financiero personal. Tu "
    "signo solar revela cómo ganas, ahorras y gastas el dinero, y dónde están tus mejores "
    "oportunidades de riqueza y de una seguridad duradera.";

// The career counterpart of the financial intro, built on the same opening sentence.
const std::string_view kCareerIntro =
    "Escribe tu nombre y tu fecha de nacimiento para conocer tu perfil profesional. Tu signo "
    "solar muestra el trabajo que mejor te va, los talentos que aportas a cualquier puesto y el "
    "camino que con más probabilidad te llevará al verdadero éxito.";

// The intros from here to the energy intro share one pattern: the sign's title, the body it is
// taken from (here Pluto), that body's domain, and a closing "Descubre" sentence.
const std::string_view kPowerIntro =
    "El Signo Zodiacal del Poder de Orbika te describe según la posición de Plutón en tu carta "
    "natal. Plutón es el planeta de los cambios y las transformaciones. Rige las fuerzas "
    "profundas que cierran un capítulo de tu vida y abren el siguiente. Descubre dónde reside tu "
    "poder interior, cómo empezar de nuevo y cómo poner fin de una vez por todas a los viejos "
    "asuntos negativos.";

// Built on Jupiter, in the same pattern.
const std::string_view kLuckyIntro =
    "El Signo Zodiacal de la Suerte de Orbika te describe según la posición de Júpiter en tu "
    "carta natal. Júpiter es el planeta de la suerte, el crecimiento y la abundancia. Muestra "
    "cuánto significan para ti el prestigio y el poder, cómo influyen en tu forma de ver la vida "
    "y cómo llevas el éxito cuando llega. Descubre dónde te espera la buena fortuna.";

// Built on Mercury, in the same pattern.
const std::string_view kCommunicationIntro =
    "El Signo Zodiacal de la Comunicación de Orbika te describe según la posición de Mercurio en "
    "tu carta natal. Mercurio es el planeta de la comunicación. Muestra cómo te expresas, cómo "
    "piensas y aprendes, y cómo tomas las decisiones, grandes y pequeñas. Descubre tu estilo "
    "natural para hablar, escuchar y elegir con más confianza.";

// Built on Vesta, which the text calls an asteroid rather than a planet.
const std::string_view kEnergyIntro =
    "El Signo Zodiacal de la Energía de Orbika te describe según la posición de Vesta en tu carta "
    "natal. Vesta es un asteroide de empuje, concentración y entrega. Muestra hacia dónde fluye "
    "tu energía con más facilidad y en qué áreas de la vida te conviene concentrarte para no "
    "quedarte sin fuerzas, perder el rumbo ni caer en el agotamiento.";

// Lists all six readings by their Spanish titles. A reading that is renamed elsewhere must be
// renamed here as well.
const std::string_view kAboutDescription =
    "Orbika Astrología Financiera es una herramienta del zodiaco occidental que traza un retrato "
    "detallado de tu perfil financiero y profesional. Escribe tu nombre y tu fecha de nacimiento "
    "para recibir lecturas personales: Astrología financiera, Astrología profesional, Signo "
    "Zodiacal del Poder, Signo Zodiacal de la Suerte, Signo Zodiacal de la Comunicación y Signo "
    "Zodiacal de la Energía. Juntas muestran cómo manejas el dinero, qué tipo de trabajo te va "
    "mejor, dónde están tu poder y tu suerte, cómo piensas y hablas, y en qué te conviene "
    "invertir tu energía y tu entrega.";

// Breaks off after "en ", so whatever text is joined after it completes the sentence.
const std::string_view kMainBannerLead =
    "Únete al foro de Orbika sobre dinero, carreras profesionales y astros en ";

// Also breaks off after "en ", leaving the place to be supplied by the text that follows.
const std::string_view kForumBannerLead =
    "Haz tus preguntas y comparte tus ideas en nuestro foro de debate en ";

// This lead is a whole sentence, and only its trailing blank separates it from what follows.
const std::string_view kCareerForumBannerLead =
    "Habla de tu trayectoria profesional en nuestro foro. ";

} // namespace orbika::content::es
