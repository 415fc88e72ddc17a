/*
 * Gathers the short Spanish strings of a profile: sign and month names, eight facts per sign,
 * attribute labels with graded sentences for money and career, and the fixed field labels. Every
 * per-sign table uses the same Aries-first index. Each sentence table is read against its label
 * table by column, so position is what links a label to its sentences. All entries are literals
 * held as constants, with no state and no required call order.
 */
#include "content/es/ProfileTexts.h"

namespace orbika::content::es {

// Position n is the Spanish name of sign n, Aries first, and matches the sign words that open the
// planet readings. With a UTF-8 execution character set an accented letter takes two bytes, so
// size() of "Géminis" is 8 rather than 7. Anything that pads or aligns these names by size()
// therefore counts bytes, not letters.
const SignTexts kSignDisplayNames = {"Aries",     "Tauro",       "Géminis", "Cáncer",
                                     "Leo",       "Virgo",       "Libra",   "Escorpio",
                                     "Sagitario", "Capricornio", "Acuario", "Piscis"};

// Spanish writes month names in lower case.
const std::array<std::string_view, 12> kMonthDisplayNames = {
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// The quality agrees with "modalidad": cardinal, fija, mutable.
const std::array<SignFacts, 12> kSunSignFacts = {{
    {"Fuego", "Cardinal", "Marte", "9", "Rojo", "Martes", "Leo y Sagitario", "Diamante"},
    {"Tierra", "Fija", "Venus", "6", "Verde", "Viernes", "Capricornio y Virgo", "Esmeralda"},
    {"Aire", "Mutable", "Mercurio", "5", "Amarillo", "Miércoles", "Acuario y Libra", "Ágata"},
    {"Agua", "Cardinal", "La Luna", "2", "Plateado", "Lunes", "Piscis y Escorpio", "Perla"},
    {"Fuego", "Fija", "El Sol", "8 y 9", "Dorado", "Domingo", "Aries y Sagitario", "Rubí"},
    {"Tierra", "Mutable", "Mercurio", "3 y 5", "Azul", "Miércoles", "Capricornio y Tauro",
     "Zafiro"},
    {"Aire", "Cardinal", "Venus", "6 y 9", "Azul", "Viernes", "Acuario y Géminis", "Ópalo"},
    {"Agua", "Fija", "Plutón y Marte", "2 y 4", "Burdeos y negro", "Martes", "Cáncer y Piscis",
     "Topacio"},
    {"Fuego", "Mutable", "Júpiter", "5 y 7", "Morado", "Jueves", "Aries y Leo", "Turquesa"},
    {"Tierra", "Cardinal", "Saturno", "8 y 2", "Marrón", "Sábado", "Tauro y Virgo", "Granate"},
    {"Aire", "Fija", "Urano y Saturno", "1 y 7", "Violeta", "Miércoles", "Tauro y Virgo",
     "Amatista"},
    {"Agua", "Mutable", "Neptuno y Júpiter", "2 y 6", "Verde mar", "Viernes", "Tauro y Virgo",
     "Aguamarina"},
}};

// Nouns, so that no label takes a gender the reader may not have.
const AttributeTexts kFinancialAttributeLabels = {"Planificación financiera",
                                                  "Despreocupación",
                                                  "Pactos y contratos",
                                                  "Meticulosidad",
                                                  "Prudencia",
                                                  "Generosidad",
                                                  "Inversiones",
                                                  "Apego al dinero",
                                                  "Fiabilidad",
                                                  "Riesgos",
                                                  "Acumulación",
                                                  "Derroche"};

// The sentences speak to the reader as "tú" and avoid adjectives that take a gender.
const RatingSentences kFinancialSentences = {{
    {
        "La planificación financiera no es lo tuyo en absoluto.",
        "El dinero te preocupa mucho.",
        "Cerrar acuerdos con otras personas se te da muy mal.",
        "Con el dinero, tu descuido no conoce límites.",
        "Gastas a manos llenas.",
        "Compartir aunque sea un céntimo no entra en tus planes.",
        "Las inversiones te parecen un aburrimiento.",
        "El dinero no cambia en nada tu forma de ser.",
        "No es buena idea confiarte dinero.",
        "Con el dinero no corres ni el más mínimo riesgo.",
        "Ahorrar aunque sea un céntimo no va contigo.",
        "Si puedes evitarlo, no gastas ni un céntimo.",
    },
    {
        "Quizá no seas una persona experta, pero administras bien el dinero.",
        "De vez en cuando sí piensas en tu futuro.",
        "En algunos tratos puedes salirte con la tuya.",
        "Cuidas los asuntos de dinero con detalle, aunque podrías hacerlo mejor.",
        "Puede que gastes según tu estado de ánimo.",
        "Puede que la generosidad con el dinero no sea tu fuerte.",
        "Crees en invertir en algún que otro proyecto, pero prefieres los métodos más "
        "consolidados.",
        "Puede que el dinero no sea lo que más te mueve.",
        "Puede que no siempre tengas cuidado con el dinero.",
        "Te animas a correr algunos riesgos.",
        "Puede que acumules pensando en el futuro.",
        "Quizá no gastes a lo grande, pero pones tu parte.",
    },
    {
        "Se te dan muy bien la planificación financiera y la gestión del dinero.",
        "No ves la necesidad de ahorrar para cuando vengan mal dadas.",
        "Sabes hacer que los tratos salgan a tu favor.",
        "Cuidas muchísimo los detalles.",
        "No sueltas el dinero con facilidad.",
        "Tu generosidad es enorme y siempre tienes dinero para los demás.",
        "Tienes muy buen olfato para invertir.",
        "El dinero te importa mucho.",
        "Tienes mucho cuidado con el dinero.",
        "Crees en asumir riesgos para hacer crecer tus inversiones.",
        "Crees en guardar y ahorrar dinero.",
        "No sabes lo que es ahorrar: el dinero se te va antes de llegar.",
    },
}};

// Each label's position selects the matching column in kCareerSentences. "Nivel de energía" at
// index 9, for example, pairs with "Tu nivel de energía es bajo" in the first row and "Tu nivel de
// energía es muy alto" in the last. Reordering labels without reordering all three sentence rows
// the same way mislabels every sentence that moves.
const AttributeTexts kCareerAttributeLabels = {
    "Motivación", "Lógica",     "Astucia",    "Sociabilidad",     "Originalidad", "Determinación",
    "Instinto",   "Curiosidad", "Constancia", "Nivel de energía", "Finanzas",     "Planificación"};

// Three rows of twelve sentences, rising from weak to strong across the rows. For index 2,
// "Astucia", row 0 says "Vas siempre de frente, sin dobleces", row 1 says "Puede que la astucia no
// sea tu punto fuerte" and row 2 says "Tienes una gran astucia". kFinancialSentences uses the same
// three-row, column-per-label layout. There, index 9, "Riesgos", runs from taking no risk at all
// to believing in risk for growth.
const RatingSentences kCareerSentences = {{
    {
        "Tu motivación es baja.",
        "Tomas las decisiones con el corazón.",
        "Vas siempre de frente, sin dobleces.",
        "Puede que no te lleves bien con la gente.",
        "Tus ideas no destacan por su creatividad.",
        "Puede que te falte empeño para alcanzar tus metas.",
        "El instinto no es lo tuyo.",
        "Nada ni nadie despierta tu curiosidad.",
        "Tu rendimiento tiene muchos altibajos.",
        "Tu nivel de energía es bajo.",
        "Las finanzas se te dan muy mal.",
        "Te cuesta planificar y trazar estrategias.",
    },
    {
        "Solo te motivas si sabes que la meta es alcanzable.",
        "Tu capacidad de razonamiento lógico es moderada.",
        "Puede que la astucia no sea tu punto fuerte.",
        "Puede que solo congenies con unas pocas personas.",
        "Puede que se te ocurran algunas ideas originales.",
        "Tienes determinación para terminar tu trabajo.",
        "Puede que tu intuición sea moderada.",
        "Los demás no suelen despertar tu curiosidad.",
        "Puede que tengas rachas de bajo rendimiento.",
        "Puede que tu energía tenga altibajos.",
        "Puede que gestiones el dinero correctamente, sin más.",
        "La planificación no se te da muy bien.",
    },
    {
        "Lo das todo por hacer realidad tus sueños.",
        "Tomas las decisiones con mucha lógica.",
        "Tienes una gran astucia.",
        "Te llevas bien con la gente.",
        "Se te ocurren grandes ideas originales.",
        "Tienes una gran determinación.",
        "Tienes buen instinto.",
        "Todo despierta tu curiosidad.",
        "Tu rendimiento es constante.",
        "Tu nivel de energía es muy alto.",
        "Se te dan bien los números.",
        "Sabes planificar y organizarte bien.",
    },
}};

// Entries are matched to the fields of Labels by position, so order, not wording, decides which
// field each string fills. Field labels end in ": " so a value can follow directly. The four
// planet heading pairs carry no colon or trailing space, so a separator has to be added before a
// sign name. "%1 de %2 de %3" uses numbered placeholders so Spanish word order can put the month
// name, lower case as kMonthDisplayNames keeps it, between two "de". With "marzo" as %2, the
// middle reads "de marzo de".
const Labels kLabels = {
    "Nombre: ",
    "Fecha de nacimiento: ",
    "%1 de %2 de %3",
    "Elemento: ",
    "Planeta regente: ",
    "Rasgos positivos: ",
    "Rasgos negativos: ",
    "Número de la suerte: ",
    "Color de la suerte: ",
    "Día de la suerte: ",
    "Compatibilidad: ",
    "Personajes famosos nacidos bajo este signo: ",
    "Piedra natal: ",
    "Modalidad: ",
    "Perfil financiero: ",
    "Tu signo solar: ",
    "Tu perfil profesional: ",
    "Informe generado por %1",
    "Plutón es el planeta del poder",
    "En tu carta natal, Plutón está en",
    "Júpiter es el planeta de la suerte",
    "En tu carta natal, Júpiter está en",
    "Mercurio es el planeta de la comunicación",
    "En tu carta natal, Mercurio está en",
    "Vesta es el asteroide de la energía",
    "En tu carta natal, Vesta está en",
};

} // namespace orbika::content::es
