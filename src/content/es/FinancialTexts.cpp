/*
 * Supplies the twelve Spanish money paragraphs declared in the header, one string view per sign,
 * so a caller picks a reading by sign index alone. The definition repeats the header's type
 * exactly. Because this file includes that header, a mismatch in element type or count fails to
 * compile here rather than at link time. The extern declaration seen first is what gives this
 * const namespace-scope array external linkage; without it the array would be visible only in this
 * file. Every element is built from a literal through constexpr constructors, so the array is
 * constant-initialised, and other files can read it even during their own static initialisation.
 */
#include "content/es/FinancialTexts.h"

namespace orbika::content::es {

// Index 0 is Aries and index 11 is Pisces, following the sign comments; index 7, for example,
// yields the Scorpio paragraph. Adjacent literals inside one entry are joined by the compiler into
// a single paragraph, so only the comma after each entry's last literal separates signs. Drop one
// of those commas and two signs merge into one entry, and the last slot becomes a
// value-initialised empty view. A thirteenth entry is a compile error. The views point at string
// literals with static storage, so they never dangle. operator[] does not check the index, while
// at() throws std::out_of_range past 11.
const std::array<std::string_view, 12> kFinancialTexts = {
    // Aries
    "Quieres que se fijen en ti, y el dinero es uno de los caminos más rápidos que conoces para "
    "lograrlo. La fama y la fortuna te atraen por igual, no porque ansíes seguridad, sino porque "
    "te encanta ganar, y una cuenta bien saneada te sabe a trofeo. Ganas dinero con energía y lo "
    "gastas con el mismo fuego. Cuando algo te llama la atención, lo compras ahora y ya lo "
    "pensarás después, y una compra atrevida puede alegrarte durante días. Tu reto es la "
    "paciencia: los ahorros crecen despacio, y la lentitud no va contigo. Aparta una parte fija "
    "de cada nómina antes de verla y luego date permiso para gastar el resto con libertad. Así tu "
    "lado generoso e impulsivo seguirá siendo una alegría y no una preocupación.",
    // Taurus
    "Eres quien mejor guarda la riqueza en todo el zodiaco. Para ti el dinero no es un juego, "
    "sino unos cimientos, algo sólido sobre lo que levantar una vida cómoda. Ganas con "
    "regularidad, gastas con cuidado y rara vez dejas escapar una buena ocasión. Los demás te "
    "confían la gestión del dinero común porque revisas cada cifra y nunca te juegas lo que no "
    "puedes permitirte perder. Te encantan las cosas bonitas, la buena mesa y la calidad que "
    "dura, pero prefieres comprar una sola cosa excelente antes que diez baratas. Tu paciencia "
    "deja madurar las inversiones mientras otros se asustan y venden. El único peligro es "
    "aferrarte demasiado: de vez en cuando, deja que tu dinero trabaje y se mueva, o se quedará "
    "parado mientras las oportunidades pasan de largo.",
    // Gemini
    "El dinero te fascina como te fascina todo: como un rompecabezas con cien piezas en "
    "movimiento. Te gusta saber cómo funcionan los mercados, por qué suben y bajan los precios y "
    "cuál podría ser la nueva forma de pagar, ahorrar o invertir. Lees las páginas de economía "
    "tanto por las historias como por las cifras. Esta curiosidad es un don, porque detectas las "
    "oportunidades antes que nadie y sabes convencer a quien haga falta para cerrar un buen "
    "trato. También es una trampa, porque tu atención salta enseguida a otra cosa y un plan "
    "empezado el lunes puede quedar en el olvido el viernes. Puede que tengas varias cuentas "
    "pequeñas, proyectos paralelos e ideas a medio terminar a la vez, y que pierdas la pista de "
    "dónde está realmente tu dinero. Tus ingresos pueden llegar de más de una fuente, algo que "
    "encaja con tu mente inquieta. Para no quedarte atrás, apúntalo todo y repásalo cada mes. "
    "Combina tu ingenio rápido con un solo hábito paciente, y tu vivo interés por el dinero podrá "
    "convertirse en una prosperidad auténtica y duradera, y no en una simple sucesión de ideas "
    "brillantes.",
    // Cancer
    "Para ti, el dinero significa seguridad. Necesitas saber que hay algo guardado para los "
    "tiempos difíciles, y duermes mejor cuando la despensa está llena y las facturas pagadas con "
    "antelación. Esta necesidad de seguridad te convierte en una persona ahorradora, cuidadosa y "
    "reflexiva que rara vez corre riesgos descabellados con lo que tiene. Piensas primero en tu "
    "familia y en tus seres queridos, y buena parte de lo que gastas va a hacer de tu hogar un "
    "lugar cálido y acogedor. Recuerdas las épocas difíciles, incluso las más lejanas, y ese "
    "recuerdo te mantiene en la prudencia. A veces, sin embargo, la preocupación puede frenarte "
    "ante una oportunidad sensata. Confía en tu olfato, que casi siempre acierta, y recuerda que "
    "una inversión bien elegida también es una forma de proteger a quienes quieres.",
    // Leo
    "Has nacido para vivir bien y no ves motivo para ocultarlo. La riqueza te sienta de maravilla "
    "y la gastas con estilo: en ropa bonita, en veladas por todo lo alto y en regalos generosos "
    "para las personas a las que adoras. Compartir tu buena suerte te encanta. No te importa "
    "arriesgar cuando la recompensa parece grande, y tu confianza suele sacarte adelante. Las "
    "empresas audaces, un negocio propio o una inversión atrevida pueden darte grandes "
    "beneficios. Aun así, el orgullo puede hacer que te cueste reconocer que una apuesta va mal. "
    "Aprende a cortar las pérdidas a tiempo y guarda una reserva que ninguna gran idea pueda "
    "tocar. Con esa red de seguridad, tu valor y tu estilo pueden construir una fortuna digna de "
    "la realeza de tu signo.",
    // Virgo
    "El sentido común es tu mayor activo financiero. Lees la letra pequeña, comparas precios y "
    "sabes exactamente lo que entra y lo que sale cada mes. Otros signos persiguen las riquezas "
    "rápidas, pero tú prefieres un plan cuidadoso que entiendas de principio a fin. Rara vez te "
    "engaña un discurso de ventas bien pulido, porque haces las preguntas prácticas que a nadie "
    "más se le ocurren. Tu presupuesto es detallado, tus recibos están archivados y tus ahorros "
    "crecen en silencio con los años. La prudencia te sirve bien, pero puede volverse ansiedad si "
    "se lo permites. No todo gasto es un error ni todo riesgo una imprudencia. Permítete una "
    "pequeña cantidad para disfrutar sin analizarla, y de vez en cuando confía en una oportunidad "
    "bien estudiada. Tu espíritu ahorrador y tu buen juicio te mantendrán a salvo; un poco de "
    "flexibilidad te dejará disfrutar de la comodidad que tanto te ha costado ganar.",
    // Libra
    "Buscas el equilibrio en todo, y tus finanzas no son una excepción. Te gusta que tus cuentas "
    "sean justas y ordenadas, con los ingresos y los gastos en una proporción armoniosa. Ante una "
    "compra importante sopesas cada opción, comparas cada modelo y pides opinión a tus amistades, "
    "y la decisión puede llevarte semanas. Esa lentitud te protege de los errores precipitados. "
    "Tienes un gusto refinado y debilidad por las cosas bonitas, el arte, la ropa y los entornos "
    "agradables, así que tu dinero suele ir a parar a la belleza. Las asociaciones, en el amor y "
    "en los negocios, a menudo mejoran tu fortuna de forma duradera. Decide un poco más deprisa "
    "cuando los datos estén claros, y tu manera equilibrada de actuar te servirá muy bien.",
    // Scorpio
    "Entiendes el dinero como poder y guardas tus asuntos económicos con celo. Muy pocas personas "
    "llegan a saber lo que de verdad ganas o tienes. Tu gran fuerza es la resiliencia. Cuando "
    "llega una crisis, ya sea un empleo perdido, un negocio fallido o una deuda repentina, no te "
    "hundes. Te quedas en silencio, no enseñas tus cartas, estudias la situación y vuelves a "
    "levantarte con una determinación feroz, y a menudo acabas con más fuerza que antes. Muchas "
    "personas de tu signo lo han perdido todo una vez y después han hecho una segunda fortuna. "
    "Tienes un instinto agudo para el valor oculto, para las inversiones que otros pasan por alto "
    "y para lo que se esconde bajo un trato. Los recursos compartidos, las herencias y los "
    "negocios en común ocupan un lugar importante en tu vida. Desconfía de las jugadas a todo o "
    "nada que nacen del orgullo o de la emoción. Tu talento para renacer es admirable, pero "
    "todavía es más sabio evitar la caída.",
    // Sagittarius
    "El dinero va y viene en tu vida como un viajero amistoso. Gastas sin reparos en aventuras, "
    "libros, viajes y buenos ratos con tus amistades, y rara vez te preocupa el mañana. Lo "
    "curioso es que la suerte parece seguirte. Justo cuando escasean los fondos, aparece de "
    "repente un golpe de suerte, una oferta de trabajo o alguien generoso. Este optimismo alegre "
    "es una gran parte de tu encanto, y a menudo da frutos. Pero la suerte no es un plan. Puede "
    "que prometas más de lo que tu bolsillo aguanta o que te arriesgues solo por la emoción. Un "
    "presupuesto sencillo, aunque sea flexible, te dará la libertad que tanto quieres sin "
    "sobresaltos. Guarda algo de dinero para los viajes con los que sueñas, y tu estrella de la "
    "suerte tendrá algo sólido sobre lo que brillar.",
    // Capricorn
    "Manejas el dinero como quien lleva años gestionando fondos de inversión. Planificas a largo "
    "plazo, te marcas objetivos claros y los sigues con disciplina. Cada gasto debe ganarse su "
    "sitio, y no te importa aplazar el placer de hoy a cambio de la seguridad de mañana. Respetas "
    "la tradición, el crecimiento constante y las instituciones que han demostrado su valía con "
    "el tiempo. Tus amistades y tus colegas te piden consejo, y hacen bien. Tu patrimonio suele "
    "crecer despacio en la juventud y con fuerza en la madurez. Cuidado con centrarte tanto en la "
    "siguiente meta que olvides disfrutar de lo que ya has ganado. Un poco de generosidad contigo "
    "no perjudicará el balance.",
    // Aquarius
    "El dinero, sencillamente, no encabeza tu lista. Te importan las ideas, las amistades, las "
    "causas y el futuro del mundo, y la riqueza solo te interesa como herramienta para fines más "
    "grandes. Puedes dar con generosidad a una causa en la que crees o gastar en un aparato que "
    "te fascina mientras las facturas esperan. Tu forma poco común de pensar puede llevarte a "
    "maneras originales de ganar dinero, a veces muy rentables. Como el dinero significa tan poco "
    "para ti, es fácil que le pierdas la pista. Automatiza tus ahorros y tus pagos para que el "
    "trabajo aburrido se haga solo. Así tendrás libertad para perseguir tus ideales sin "
    "preocuparte de dónde saldrá el alquiler.",
    // Pisces
    "Eres un alma soñadora que siempre busca algo que está justo más allá del horizonte: un "
    "sentido más profundo, un lugar mejor, una vida más hermosa. Esta búsqueda inquieta marca tu "
    "relación con el dinero. Puedes gastar en retiros, arte, música, viajes o cursos que prometen "
    "acercarte a lo que buscas, y das con generosidad a cualquiera que te cuente una historia "
    "triste. El dinero se te escapa entre los dedos como el agua, y a menudo no sabes decir "
    "exactamente en qué se fue. Los detalles prácticos, como los presupuestos, los contratos y la "
    "declaración de la renta, te aburren, y puede que los evites hasta que se vuelven urgentes. "
    "Aun así, tu intuición es poderosa, y cuando la escuchas sabes percibir qué caminos te "
    "recompensarán. Un trabajo creativo o dedicado a cuidar de otros puede darte buenos ingresos. "
    "Tu búsqueda no tiene por qué costarte la ruina. Encuentra a alguien de confianza con los "
    "pies en la tierra que te asesore, guarda una reserva modesta sin tocarla, y deja que tus "
    "sueños guíen tu propósito mientras el sentido común vigila tu bolsillo. Entonces el viaje se "
    "convierte en una alegría.",
};

} // namespace orbika::content::es
