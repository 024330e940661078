// The sound bank's text tables: commentary sentences, competition phrases, staff messages, players' shouts and numbers.
#include <algorithm>
#include <map>

#include "tools/sfxgen/sfxinterno.h"

namespace {

// Turns sound ids into the Spanish text to be spoken for them, and lists the ids that have one.
// Commentary texts are looked up in constant tables; staff messages are composed once from groups
// of base sentences and openers, then kept in a map; shouts are worked out from the id by
// arithmetic, which also sets the voice. The lookups give null for an id they do not cover.
// Phrases that need a round or a matchday hold only their opening words, so their ids are listed
// apart from those of the complete texts, and numbers are spelled by a separate function.
struct STextoSfx {
    int32_t id;
    const char* texto;
};

// Stock sentences of the commentary (plain samples).
constexpr STextoSfx kTextosComentario[] = {
    // match clock
    {101, "Quedan cinco minutos para el final."},
    {102, "Entramos en el último cuarto de hora."},
    {103, "Se cumple la hora de partido."},
    {104, "Cuarenta minutos de juego."},
    {105, "Media hora de partido."},
    {107, "Se cumple el primer cuarto de hora."},
    {113, "Y esto está a punto de terminar."},
    // ends of periods
    {106, "Final de la primera parte. Así está el marcador."},
    {108, "Descanso en la prórroga."},
    {109, "Final de la prórroga."},
    {110, "El árbitro da por terminado el partido."},
    {111, "Se acabó la tanda de penaltis."},
    {112, "¡Final del partido! Resultado final."},
    {114, "Y habrá que seguir jugando."},
    {115, "Y se acabó lo que se daba."},
    {367, "Termina el partido sin goles."},
    // cards and warnings
    {116, "y se lo perdona."},
    {117, "expulsa al jugador."},
    {118, "con roja directa."},
    {119, "y le enseña la segunda amarilla."},
    {120, "El árbitro"},
    {122, "para el jugador local,"},
    {123, "¡Tarjeta roja!"},
    {125, "Tarjeta amarilla"},
    {126, "para el jugador visitante,"},
    // restarts and stoppages
    {127, "Saque de banda."},
    {128, "Saque de puerta."},
    {129, "Saque de esquina."},
    {130, "Fuera de juego."},
    {131, "Córner en corto."},
    {132, "El balón sale por la línea de fondo."},
    {133, "El juego está detenido."},
    {134, "Se reanuda el juego."},
    {135, "El balón se va fuera."},
    // saves: contact, style and closing words
    {136, "con el pie,"},
    {137, "con la rodilla,"},
    {138, "con el pecho,"},
    {139, "con los puños,"},
    {140, "con una mano,"},
    {141, "con las dos manos,"},
    {142, "abajo,"},
    {143, "arriba,"},
    {144, "Salida del portero"},
    {145, "y el balón rebota en el área."},
    {146, "y despeja como puede."},
    {147, "y la atrapa sin problemas."},
    {148, "y la manda a córner."},
    {149, "Se lanza el portero"},
    {150, "y saca el balón de la escuadra."},
    {151, "y evita el gol."},
    {153, "y se queda con el balón."},
    {154, "Atajada del portero"},
    {155, "¡Paradón!"},
    {156, "Estirada del guardameta"},
    {157, "Buena intervención del portero"},
    {158, "Vuela el portero"},
    {159, "Blocaje seguro"},
    {160, "Reflejos del portero"},
    {161, "¡Qué parada!"},
    {162, "¡Vaya parada!"},
    {163, "¡Increíble parada!"},
    {164, "¡Milagro del portero!"},
    // shots
    {165, "Disparo que se marcha desviado."},
    {166, "Tiro cruzado, ¡fuera por poco!"},
    {167, "¡Al palo!"},
    {168, "¡Qué cerca ha estado!"},
    {169, "Disparo lejano, sin peligro."},
    {170, "Lo intenta desde fuera del área."},
    {176, "El árbitro saca la tarjeta amarilla."},
    {177, "y ya tiene una tarjeta."},
    {178, "por una entrada muy dura."},
    // nationalities
    {179, "El yugoslavo"},
    {180, "El paraguayo"},
    {181, "El sueco"},
    {182, "El rumano"},
    {183, "El portugués"},
    {188, "El ecuatoriano"},
    {192, "El italiano"},
    {195, "El inglés"},
    {196, "El holandés"},
    {197, "El griego"},
    {198, "El francés"},
    {203, "El búlgaro"},
    {204, "El colombiano"},
    {205, "El chileno"},
    {206, "El bielorruso"},
    {207, "El brasileño"},
    {208, "El argentino"},
    {209, "El alemán"},
    // passes and the holder's action
    {184, "Pase largo."},
    {185, "Pase al hueco."},
    {186, "Pase corto."},
    {187, "Centro al área."},
    {189, "Despeja el balón."},
    {190, "Busca el pase."},
    {191, "Avanza con el balón."},
    {193, "Intenta el regate."},
    {194, "Controla el balón."},
    {199, "Busca la combinación."},
    {200, "Sube por la banda."},
    {201, "Prepara el disparo."},
    {202, "Conduce hacia el área."},
    {211, "Gran jugada por la banda."},
    {212, "Buena combinación en el centro del campo."},
    {213, "Buen pase."},
    {214, "Pase preciso."},
    // domination and fouls
    {220, "Domina el partido."},
    {221, "Mucho toque en el centro del campo."},
    {222, "Partido muy igualado."},
    {223, "El jugador protesta al árbitro."},
    {224, "¡Qué entrada!"},
    // goals: exclamations, kinds and ways
    {227, "¡Golazo!"},
    {228, "¡Gol, gol, gol!"},
    {229, "¡Y marca!"},
    {230, "¡Está dentro!"},
    {231, "¡Adentro!"},
    {232, "¡Gooool!"},
    {233, "¡Qué gol!"},
    {234, "¡No se lo puede creer!"},
    {235, "¡Gol de bandera!"},
    {236, "¡Gol en el último suspiro!"},
    {237, "¡Gol!"},
    {238, "¡Es gol!"},
    {239, "¡Gooool, gooool!"},
    {240, "¡Qué manera de marcar!"},
    {241, "¡A la red!"},
    {242, "¡Gol de oro!"},
    {243, "¡Otro gol!"},
    {244, "¡Impresionante!"},
    {245, "¡Lo ha conseguido!"},
    {246, "¡Gol espectacular!"},
    {247, "¡Al fondo de la red!"},
    {248, "de penalti,"},
    {249, "con la izquierda."},
    {250, "a bocajarro."},
    {251, "desde fuera del área."},
    {252, "de volea."},
    {253, "por la escuadra."},
    {254, "con la derecha."},
    {255, "por bajo."},
    {256, "de cabeza,"},
    {257, "en jugada personal,"},
    {258, "entre las piernas del portero."},
    {259, "por encima del portero."},
    {260, "en propia puerta,"},
    {261, "con un disparo raso."},
    {263, "de falta directa,"},
    {264, "tras un córner,"},
    {265, "al primer palo."},
    {266, "tras una gran combinación,"},
    {267, "en un contraataque,"},
    {268, "de rebote,"},
    {269, "de chilena,"},
    // cards (classes) and free kicks
    {270, "El partido se calienta."},
    {271, "Hay nervios en el campo."},
    {272, "El árbitro avisa al jugador."},
    {273, "Falta peligrosa"},
    {274, "cerca del área."},
    {275, "Segunda amarilla"},
    {276, "Expulsión"},
    {277, "Tarjeta"},
    {278, "Otra tarjeta"},
    {279, "y se va a la calle."},
    {280, "y tendrá que tener cuidado."},
    {281, "Falta en el centro del campo."},
    {282, "Falta por agarrón."},
    {283, "Falta por zancadilla."},
    {284, "Falta al borde del área."},
    {285, "Falta en ataque."},
    {286, "¡Penalti!"},
    {287, "¡Y puede ser expulsión!"},
    {288, "¡Penalti y tarjeta!"},
    // chances and the shoot-out
    {289, "¡Ocasión clarísima!"},
    {290, "¡Cuidado, que llega el peligro!"},
    {291, "¡Qué ocasión!"},
    {292, "¡Uy, casi!"},
    {293, "¡Peligro en el área!"},
    {294, "¡Remate!"},
    {295, "¡Qué jugada!"},
    // a ball met on the way and struck on (by the strike's kind)
    {296, "¡La engancha de primeras!"},
    {297, "¡Golpea de volea!"},
    {298, "¡Remate al vuelo!"},
    {301, "Tanda de penaltis."},
    {306, "Sigue el partido."},
    {310, "toca el balón."},
    {323, "El público anima a su equipo."},
    {325, "Presiona el equipo local."},
    {326, "El equipo local tiene el balón."},
    {327, "El equipo visitante se defiende."},
    {328, "Juego muy disputado."},
    {329, "Buen juego de posesión."},
    {330, "Los locales dominan."},
    {331, "Los visitantes aguantan."},
    {332, "Nadie se impone."},
    // weather at the start
    {364, "Una tarde agradable para el fútbol."},
    {365, "Hace frío en el estadio."},
    {366, "Cae la lluvia sobre el campo."},
    // restarts by kind
    {414, "Saque de banda largo."},
    {415, "Saque de puerta en largo."},
    {416, "Córner cerrado."},
    {417, "Falta lateral."},
    {418, "Saque de puerta en corto."},
    {419, "Falta lejana."},
    {420, "Córner abierto."},
    {421, "Saca de banda rápido."},
    // competitions without a round
    {333, "Torneo de Madrid."},
    {334, "Trofeo de Gijón."},
    {337, "Final de la Copa de la UEFA."},
    {338, "Trofeo Naranja."},
    {340, "Supercopa de Europa."},
    {341, "Supercopa de Italia."},
    {342, "Trofeo de Francia."},
    {344, "Supercopa de España, partido de vuelta."},
    {345, "Supercopa de España, partido de ida."},
    {351, "Promoción de ascenso, partido de vuelta."},
    {352, "Promoción de ascenso, partido de ida."},
    {353, "Eliminatoria de ascenso, vuelta."},
    {354, "Eliminatoria de ascenso, ida."},
    {355, "Final de la eliminatoria de ascenso."},
    {359, "Trofeo Torvel."},
    {363, "Copa Intercontinental."},
    {368, "Final de la copa."},
    {370, "Desempate por la UEFA."},
    {371, "Desempate por el descenso."},
    {372, "Desempate por el título."},
    {373, "Desempate por el ascenso."},
    {376, "Final de la copa de Portugal."},
    {387, "Trofeo de Vigo."},
    {388, "Torneo de La Línea."},
    {389, "Trofeo de Barcelona."},
    {392, "Final de la copa de Holanda."},
    {393, "Supercopa de Inglaterra."},
    {396, "Final de la copa de Escocia."},
    {399, "Final de la copa de Bélgica."},
    {403, "Copa de Europa, ronda previa, partido de vuelta."},
    {404, "Copa de Europa, ronda previa, partido de ida."},
    {405, "Copa de Europa, partido de vuelta."},
    {406, "Copa de Europa, partido de ida."},
    {411, "Trofeo Solvante."},
    {412, "Partido amistoso."},
    {413, "Partido amistoso entre dos grandes."},
};

// Competition phrases that name their round: the round follows from the
// rounds table (2 semi-finals, 4 quarter-finals...).
constexpr STextoSfx kTextosRonda[] = {
    {335, "Copa de la UEFA, vuelta de"}, {336, "Copa de la UEFA, ida de"},
    {339, "Trofeo Morvela,"},            {343, "Supercopa de Alemania,"},
    {346, "Copa del Rey, vuelta de"},    {347, "Copa del Rey, ida de"},
    {356, "Trofeo Ciudad de Palma,"},    {361, "Copa Intertoto, vuelta de"},
    {362, "Copa Intertoto, ida de"},     {374, "Copa de Portugal, vuelta de"},
    {375, "Copa de Portugal, ida de"},   {378, "Copa Bramley,"},
    {380, "Copa de Italia,"},            {381, "Copa, vuelta de"},
    {382, "Copa, ida de"},               {383, "Copa,"},
    {384, "Copa,"},                      {386, "Trofeo Salineros,"},
    {390, "Copa de Holanda, vuelta de"}, {391, "Copa de Holanda, ida de"},
    {394, "Copa de Escocia, vuelta de"}, {395, "Copa de Escocia, ida de"},
    {397, "Copa de Bélgica, vuelta de"}, {398, "Copa de Bélgica, ida de"},
    {400, "Trofeo Valderno,"},           {401, "Copa de Europa, vuelta de"},
    {402, "Copa de Europa, ida de"},
};

// Competition phrases followed by a matchday number.
constexpr STextoSfx kTextosJornada[] = {
    {357, "Liga, jornada"},
    {358, "Partido de liga, jornada"},
    {360, "Última jornada de liga, la"},
    {407, "Copa de Europa, fase de grupos, jornada"},
    {408, "Copa de Europa, liguilla, jornada"},
};

// Staff messages by group (rows of the spoken-message table), variants 1.. in order.
struct SGrupoMensajes {
    // Variant v, counted from 0, has the id primero - v: a group with primero 529 and num 8 covers
    // 529 down to 522.
    int32_t primero;  // id of variant 1 (the ids fall with the variant)
    // May be greater than the four sentences in textos, because further variants reuse them behind
    // a different opener. Raising it extends the group's ids downwards, towards the next group's
    // primero.
    int num;
    const char* textos[4];
};
// The id ranges must stay apart, since a later group would silently overwrite an earlier one's
// entries in the map. Some touch without overlapping: 467 with six variants ends at 462, just
// above the next group's 461. Every group here has at least four variants and so reads all four
// sentences; leaving one out would put a null pointer into the string concatenation.
constexpr SGrupoMensajes kGruposMensajes[] = {
    {529, 8, {"Buenos días, míster.", "Bienvenido al club.", "Le esperábamos, míster.", "Todo listo para empezar."}},
    {519, 7, {"Tenemos un lesionado en la plantilla.", "El médico quiere hablar con usted.",
              "Hay un jugador tocado.", "La enfermería está llena."}},
    {510, 6, {"El entrenamiento ha ido bien.", "Los jugadores están en forma.",
              "Hoy la plantilla ha trabajado duro.", "Convendría cambiar el entrenamiento."}},
    {502, 10, {"Ha llegado una oferta por un jugador.", "Un club pregunta por uno de los nuestros.",
               "Hay novedades en el mercado de fichajes.", "Un agente quiere reunirse con usted."}},
    {490, 6, {"Las cuentas del club no van bien.", "Tenemos dinero para fichar.",
              "El presidente vigila el presupuesto.", "Los ingresos han subido."}},
    {482, 4, {"El presidente quiere verle.", "La directiva está contenta.", "La directiva está preocupada.",
              "El consejo se reúne esta semana."}},
    {476, 7, {"Tenemos un juvenil prometedor.", "La cantera da frutos.", "Hay un chaval que promete.",
              "Los juveniles han ganado su partido."}},
    {467, 6, {"El próximo rival es duro.", "Hay que preparar bien el partido.", "Los jugadores están concentrados.",
              "El equipo está listo para el partido."}},
    {461, 11, {"Tiene un mensaje nuevo.", "Ha llamado la prensa.", "Los aficionados están con el equipo.",
               "Recuerde revisar la alineación."}},
};
// Openers put before a group's sentences, one for each round of four variants. The first is empty,
// so variants 0 to 3 are the plain sentences; the others end in a space because the sentence is
// appended directly.
constexpr const char* kArranquesMensaje[] = {"", "Míster, ", "Jefe, ", "Oiga, míster, "};

// Players' shouts: 22 groups of four ids (group g holds ids 4g..4g+3).
constexpr const char* kGritos[22] = {
    "¡Aquí!",   "¡Pásala!",  "¡Tira!",    "¡Vamos!",  "¡Arriba!", "¡Cuidado!", "¡Solo!",   "¡Atrás!",
    "¡Presión!", "¡Mía!",    "¡Fuera!",   "¡Árbitro!", "¡Sube!",  "¡Corre!",   "¡Tranquilo!", "¡Al hueco!",
    "¡Cierra!", "¡Marca!",   "¡Despeja!", "¡Venga!",  "¡Bien!",   "¡Juntos!",
};
// Names of eSpeak voice variants, chosen by the last two bits of a shout's id, so the four ids of
// a group say the same word in four voices. The speaking code appends the name to "es+".
constexpr const char* kVariantesGrito[4] = {"m1", "m2", "m4", "m7"};

// The index is the number itself, from 0 to 29. Spanish writes these as single words, so they are
// stored whole and not composed.
const char* const kUnidades[] = {"cero",   "uno",     "dos",       "tres",       "cuatro",    "cinco",
                                 "seis",   "siete",   "ocho",      "nueve",      "diez",      "once",
                                 "doce",   "trece",   "catorce",   "quince",     "dieciséis", "diecisiete",
                                 "dieciocho", "diecinueve", "veinte", "veintiuno", "veintidós", "veintitrés",
                                 "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho",
                                 "veintinueve"};
// The index is the tens digit. The first three places only keep the others aligned, because
// numbers below 30 are answered from kUnidades.
const char* const kDecenas[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta",
                                "noventa"};

// Gives every staff message by id, composed from the groups. The composed strings exist nowhere
// else, so they need an owner that outlives the calls: SfxTextoMensaje hands out pointers into
// this map.
const std::map<int32_t, std::string>& TextosMensajes()
{
    // A function's static is built on the first call, once even if several threads arrive
    // together, and being const it cannot change afterwards. That keeps the character pointers
    // taken from it valid until the program ends.
    static const std::map<int32_t, std::string> m = [] {
        std::map<int32_t, std::string> r;
        // The sentence changes with every variant and the opener after every four. For id 497 in
        // the group of 502, v is 5: 5 / 4 picks opener 1, "Míster, ", and 5 % 4 picks sentence 1,
        // the club asking about a player.
        for (const SGrupoMensajes& g : kGruposMensajes)
            for (int v = 0; v < g.num; ++v)
                r[g.primero - v] = std::string(kArranquesMensaje[(v / 4) % 4]) + g.textos[v % 4];
        return r;
    }();
    return m;
}

}  // namespace

// Finds the text of a commentary or competition phrase by trying the three tables in turn; the
// first match wins, so an id should appear in only one of them. The pointer is to a string literal
// and needs no release.
const char* SfxTextoComentario(int32_t id)
{
    // A linear search, because this table is grouped by subject and its ids are not in ascending
    // order: 106 comes after 113. A binary search would miss entries.
    for (const STextoSfx& t : kTextosComentario)
        if (t.id == id)
            return t.texto;
    // From here on the text found is only the start of a phrase. Id 347 gives "Copa del Rey, ida
    // de", and the round has to be added to complete it.
    for (const STextoSfx& t : kTextosRonda)
        if (t.id == id)
            return t.texto;
    // These texts end where the matchday number goes: 357 gives "Liga, jornada", which a number
    // such as the one SfxNumero spells can follow.
    for (const STextoSfx& t : kTextosJornada)
        if (t.id == id)
            return t.texto;
    return nullptr;
}

// Looks up a composed staff message. The first call also builds the map; the result points into
// that map, so callers must neither free nor modify it.
const char* SfxTextoMensaje(int32_t id)
{
    const auto& m = TextosMensajes();
    auto it = m.find(id);
    // Ids in the gaps between groups, such as 520 and 521, end here as null, as do those outside
    // all the groups.
    return it == m.end() ? nullptr : it->second.c_str();
}

// Gives the shout's word and fills in the voice that says it. The caller must pass on the same voz
// when speaking, or the four ids of a group would sound alike.
const char* SfxTextoGrito(int32_t id, SVozSfx& voz)
{
    // 22 groups of four ids make 0 to 87. The check comes before both array reads, and a refused
    // id leaves voz as it was.
    if (id < 0 || id > 87)
        return nullptr;
    voz.variante = kVariantesGrito[id % 4];
    // The pitch rises by 12 with each id of a group: 40, 52, 64 and 76. Id 6 has remainder 2, so
    // it gets variant "m4" at pitch 64, and 6 / 4 selects the second word, "¡Pásala!".
    voz.nTono = 40 + (id % 4) * 12;
    voz.nRango = 80;
    voz.nVelocidad = 200;
    return kGritos[id / 4];
}

// Spells a number from 0 to 99 in Spanish words, in the masculine form.
std::string SfxNumero(int n)
{
    // Outside that range the answer is an empty string, which a caller can tell from zero, since
    // zero gives "cero".
    if (n < 0 || n > 99)
        return {};
    if (n < 30)
        return kUnidades[n];
    std::string s = kDecenas[n / 10];
    // A round ten stays a single word. 45 becomes "cuarenta" plus " y " plus "cinco", while 40 has
    // no remainder and stays "cuarenta"; without the test it would end in "y cero".
    if (n % 10)
        s += std::string(" y ") + kUnidades[n % 10];
    return s;
}

// Lists, in ascending order, the ids whose text is complete as it stands: the plain commentary and
// the staff messages. Shouts are not included, and the phrases with a round or matchday have their
// own lists because their text alone is unfinished.
std::vector<int32_t> SfxIdsTextos()
{
    std::vector<int32_t> ids;
    for (const STextoSfx& t : kTextosComentario)
        ids.push_back(t.id);
    // Goes through the composed map and not the groups, so each variant gets its own id, including
    // those that reuse a sentence behind an opener.
    for (const auto& [id, texto] : TextosMensajes())
        ids.push_back(id);
    // The map yields its ids in order but the commentary table does not, so the joined list needs
    // sorting. Duplicates would be kept.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The phrases that take a round or a matchday, for the bank's recipes.
std::vector<int32_t> SfxIdsRonda()
{
    // The ids keep the table's order, which is ascending as written; nothing here sorts them, so a
    // new entry belongs in its numerical place if that order is to hold.
    std::vector<int32_t> ids;
    for (const STextoSfx& t : kTextosRonda)
        ids.push_back(t.id);
    return ids;
}
// Lists the ids whose phrase must be followed by a matchday number, again in table order.
std::vector<int32_t> SfxIdsJornada()
{
    std::vector<int32_t> ids;
    for (const STextoSfx& t : kTextosJornada)
        ids.push_back(t.id);
    return ids;
}
