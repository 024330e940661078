// The sound bank's generator: which sound each id holds, the tables and recipes over names and numbers, and the file.
#include "tools/sfxgen/sfxgen.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/sfxgen/sfxinterno.h"

namespace {

// Volume controls of the library: match effects and shouts, crowd, commentary,
// staff messages, music, interface.
constexpr uint8_t kGenControlPartido = 0;
constexpr uint8_t kGenControlPublico = 1;
constexpr uint8_t kGenControlComentario = 2;
constexpr uint8_t kGenControlMensajes = 3;
constexpr uint8_t kGenControlMusica = 4;
constexpr uint8_t kGenControlInterfaz = 5;

// Speaks the phrases, names, numbers and rounds alike, so that the pieces joined in a recipe sound
// like one speaker.
const SVozSfx kGenVozComentarista{"m3", 45, 60, 180};
const SVozSfx kGenVozMensajes{"f2", 55, 50, 165};

// One row of the rounds table: the key that picks it and the words spoken for it.
struct SRondaGen {
    uint16_t clave;
    const char* texto;
};
// Keys 1, 2, 4, 8 and 16 match the number of ties in their round, but 0, 3 and 5 do not, so a key
// has to be looked up and not worked out from the ties.
constexpr SRondaGen kGenRondas[] = {
    {0, "la ronda preliminar."},     {1, "la final."},
    {2, "las semifinales."},         {3, "la tercera ronda."},
    {4, "los cuartos de final."},    {5, "la primera ronda."},
    {8, "los octavos de final."},    {16, "los dieciseisavos de final."},
    {32, "la ronda de los treinta y dos."}, {64, "la ronda de los sesenta y cuatro."},
    {128, "la ronda de los ciento veintiocho."},
};

// Used both to choose the attributes and to choose synthesis in ClipSfx, so a change here moves an
// id in both. The gap from 431 to 435 belongs to the chants, which Canto makes as recipes.
bool GenEsCrowd(int32_t id) { return id == 98 || id == 99 || id == 430 || (id >= 436 && id <= 450); }

// Nominal volume, flags and control of a plain clip.
void GenAtributos(int32_t id, uint8_t& volumen, uint8_t& banderas, uint8_t& control)
{
    // Defaults for the branches that set only the control: staff messages and commentary stay at
    // volume 100 with no flags.
    banderas = 0;
    volumen = 100;
    if (id >= 0 && id <= 87) {
        volumen = 80;
        banderas = kTQ4Posicional;
        control = kGenControlPartido;
    } else if (id >= 88 && id <= 97) {
        // Indexed by id - 88: id 94 takes vol[6], which is 60, and is the one of these ten that
        // loops instead of being positional.
        static const uint8_t vol[10] = {90, 100, 85, 85, 80, 80, 60, 90, 80, 90};
        volumen = vol[id - 88];
        banderas = id == 94 ? kTQ4Bucle : kTQ4Posicional;
        control = kGenControlPartido;
    } else if (GenEsCrowd(id)) {
        volumen = id == 440 ? 70 : 80;
        // Crowd sounds are all positional; 437 and 440 loop as well.
        banderas = kTQ4Posicional | ((id == 440 || id == 437) ? kTQ4Bucle : 0);
        control = kGenControlPublico;
    } else if (id >= 451 && id <= 529) {
        control = kGenControlMensajes;
    } else if (id == 532 || id == 533 || id == 535) {
        volumen = 80;
        control = kGenControlMusica;
    } else if (id >= 536 && id <= 563) {
        volumen = 80;
        control = kGenControlInterfaz;
    } else {
        // Whatever no range above claims counts as commentary, so a new id of another kind needs
        // its own branch.
        control = kGenControlComentario;
    }
}

bool GenHablarNombre(const std::string& nombre, TQ4Pcm& pcm) { return SfxHablar(nombre, kGenVozComentarista, pcm); }

// The fourth value depends on the kind of piece: a clip's index here, a table's id in
// GenPiezaClave and a length in milliseconds in GenPiezaSilencio.
STQ4PiezaReceta GenPiezaClip(uint32_t clip) { return {ETQ4Pieza::Clip, 0, 1000, static_cast<int32_t>(clip), 0, 1000}; }
STQ4PiezaReceta GenPiezaClave(int32_t tabla) { return {ETQ4Pieza::Clave, 0, 1000, tabla, 0, 1000}; }
STQ4PiezaReceta GenPiezaSilencio(int32_t ms) { return {ETQ4Pieza::Silencio, 0, 1000, ms, 0, 1000}; }

// Fills one writer with the whole bank: plain clips first, then recipes that join fixed phrases to
// a row of a table. Phrases and tables are made when a recipe first needs them and remembered, so
// recipes share them.
class CGeneradorBancoSfx {
public:
    CGeneradorBancoSfx(const COpcionesSfx& o, CTQ4EscritorBanco& w) : m_O(o), m_W(w) {}

    void Generar()
    {
        for (int32_t id : IdsClipsSfx())
            if (Quiere(id))
                ClipEntrada(id);
        // Team names, and the samples made over them.
        const int32_t equipo[] = {216, 217, 225, 226, 409, 410};
        // Runs parallel to the ids above: 225 is "para" followed by the team's name, and a null
        // entry leaves the name alone.
        const char* delante[] = {nullptr, nullptr, "para", "otra vez", "y", "Partido entre"};
        for (int i = 0; i < 6; ++i)
            if (Quiere(equipo[i]))
                Receta(equipo[i], delante[i], kSfxTablaEquipos, nullptr, kGenControlComentario);
        // Numbers.
        const int32_t numero[] = {218, 219, 121, 299, 300};
        // Paired by position in the same way: 121 says "con el dorsal" and then the number.
        const char* antes[] = {nullptr, nullptr, "con el dorsal", "penalti número", "lanzamiento"};
        for (int i = 0; i < 5; ++i)
            if (Quiere(numero[i]))
                Receta(numero[i], antes[i], kSfxTablaNumeros, nullptr, kGenControlComentario);
        for (int32_t id : SfxIdsJornada())
            if (Quiere(id))
                Receta(id, SfxTextoComentario(id), kSfxTablaNumeros, nullptr, kGenControlComentario);
        for (int32_t id : SfxIdsRonda())
            if (Quiere(id))
                Receta(id, SfxTextoComentario(id), kSfxTablaRondas, nullptr, kGenControlComentario);
        // Players.
        struct SJugadorGen {
            int32_t id;
            const char* antes;
            const char* despues;
        };
        const SJugadorGen jugador[] = {
            {422, "Ahí está", nullptr},    {423, nullptr, "por la banda."},
            {424, nullptr, "en el centro del campo."}, {425, nullptr, nullptr},
            {426, "Otra vez", nullptr},    {427, "Gol de", nullptr},
            {428, nullptr, nullptr},       {429, nullptr, "¡Qué ocasión!"},
        };
        // 425 and 428 are both the bare name; only 428 gets speed 1040 in place of 1000.
        for (const SJugadorGen& j : jugador)
            if (Quiere(j.id))
                Receta(j.id, j.antes, kSfxTablaJugadores, j.despues, kGenControlComentario, j.id == 428 ? 1040 : 1000);
        for (int32_t id = 431; id <= 435; ++id)
            if (Quiere(id))
                Canto(id);
    }

private:
    // An empty m_Solo asks for every id. Tables are not filtered here: they come along when a
    // wanted recipe needs them.
    bool Quiere(int32_t id) const
    {
        return m_O.m_Solo.empty() || std::find(m_O.m_Solo.begin(), m_O.m_Solo.end(), id) != m_O.m_Solo.end();
    }

    void ClipEntrada(int32_t id)
    {
        TQ4Pcm pcm;
        // An id whose sound cannot be made is left out of the bank without stopping the rest.
        if (!ClipSfx(id, m_O.m_nSemilla, pcm) || pcm.empty())
            return;
        uint8_t volumen, banderas, control;
        GenAtributos(id, volumen, banderas, control);
        m_W.AniadirClipEntrada(id, m_W.AniadirClip(pcm), volumen, banderas, control);
    }

    // A spoken phrase clip (cached by text), or -1 when the voice fails.
    int64_t Frase(const char* texto)
    {
        auto it = m_Frases.find(texto);
        if (it != m_Frases.end())
            return it->second;
        TQ4Pcm pcm;
        // Wider than a clip index, so that -1 can stand for failure beside every valid index.
        int64_t clip = -1;
        if (SfxHablar(texto, kGenVozComentarista, pcm) && !pcm.empty())
            clip = m_W.AniadirClip(pcm);
        // Failures are kept too, so a phrase the voice could not say is not tried again for the
        // next recipe.
        m_Frases[texto] = clip;
        return clip;
    }

    // Makes a hidden table on its first use; false when it has no row (no
    // names given), so that no recipe names it.
    bool Tabla(int32_t tabla)
    {
        auto it = m_Tablas.find(tabla);
        if (it != m_Tablas.end())
            return it->second;
        // An id that matches no known table stays false, and the recipe asking for it is dropped.
        bool hecha = false;
        if (tabla == kSfxTablaNumeros)
            hecha = TablaNumeros();
        else if (tabla == kSfxTablaRondas)
            hecha = TablaRondas();
        else if (tabla == kSfxTablaEquipos)
            hecha = TablaNombres(kSfxTablaEquipos, m_O.m_Equipos);
        else if (tabla == kSfxTablaJugadores)
            hecha = TablaNombres(kSfxTablaJugadores, m_O.m_Jugadores);
        // An empty result is remembered as well: without player names, the eight player recipes
        // try the table once and not eight times.
        m_Tablas[tabla] = hecha;
        return hecha;
    }

    // Builds phrase, 60 ms pause, table row, 60 ms pause, phrase, leaving out the parts given as
    // null. Id 424 becomes the player's name, the pause and "en el centro del campo.". If the
    // table is empty or a phrase fails, nothing is added for the id, since half a sentence would
    // be worse than none.
    void Receta(int32_t id, const char* antes, int32_t tabla, const char* despues, uint8_t control,
                uint16_t velocidad = 1000)
    {
        if (!Tabla(tabla))
            return;
        std::vector<STQ4PiezaReceta> piezas;
        if (antes) {
            const int64_t c = Frase(antes);
            if (c < 0)
                return;
            piezas.push_back(GenPiezaClip(static_cast<uint32_t>(c)));
            piezas.push_back(GenPiezaSilencio(60));
        }
        // Names the table and not a row, so a single recipe serves every name or number in it.
        STQ4PiezaReceta clave = GenPiezaClave(tabla);
        clave.nVelocidad = velocidad;
        piezas.push_back(clave);
        if (despues) {
            const int64_t c = Frase(despues);
            if (c < 0)
                return;
            piezas.push_back(GenPiezaSilencio(60));
            piezas.push_back(GenPiezaClip(static_cast<uint32_t>(c)));
        }
        m_W.AniadirReceta(id, piezas, 100, 0, control);
    }

    // A chant: the team's name eight times, detuned and delayed, twice over a rhythmic bed.
    void Canto(int32_t id)
    {
        TQ4Pcm lecho;
        // The table is tested first, so no bed is synthesised when there are no team names to
        // sing.
        if (!Tabla(kSfxTablaEquipos) || !SfxLechoCanto(id, m_O.m_nSemilla, lecho))
            return;
        std::vector<STQ4PiezaReceta> piezas{GenPiezaClip(m_W.AniadirClip(lecho))};
        // Seeded from the bank's seed plus the id: a chant's delays repeat from run to run and do
        // not depend on which other sounds are made.
        CAzarSfx azar(m_O.m_nSemilla + static_cast<uint32_t>(id));
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int copia = 0; copia < 8; ++copia) {
                STQ4PiezaReceta p = GenPiezaClave(kSfxTablaEquipos);
                p.bMezcla = 1;
                // The rounds start 2300 ms apart and the copies 9 ms apart, plus a small random
                // delay. The last copy of the second round falls at 300 + 2300 + 63 = 2663 ms
                // before its draw.
                p.nDesfaseMs = 300 + vuelta * 2300 + copia * 9 + static_cast<int32_t>(azar.Entre(0, 25));
                // Spreads the copies from 940 to 1045, on both sides of the normal 1000, so that
                // they sound like several voices.
                p.nVelocidad = static_cast<uint16_t>(940 + copia * 15);
                p.nGanancia = 260;
                piezas.push_back(p);
            }
        uint8_t volumen = 80, banderas = kTQ4Posicional, control = kGenControlPublico;
        m_W.AniadirReceta(id, piezas, volumen, banderas, control);
    }

    // The key is the number itself, from 0 to 99. A number the voice fails on just has no row; the
    // table is added only if some row was made.
    bool TablaNumeros()
    {
        std::vector<STQ4Fila> filas;
        for (int n = 0; n <= 99; ++n) {
            TQ4Pcm pcm;
            if (SfxHablar(SfxNumero(n), kGenVozComentarista, pcm) && !pcm.empty())
                filas.push_back({static_cast<uint16_t>(n), m_W.AniadirClip(pcm)});
        }
        if (!filas.empty())
            m_W.AniadirTabla(kSfxTablaNumeros, filas, 100, 0, kGenControlComentario);
        return !filas.empty();
    }

    // Takes its clips through Frase, so a text already spoken for a recipe would be reused.
    bool TablaRondas()
    {
        std::vector<STQ4Fila> filas;
        for (const SRondaGen& r : kGenRondas) {
            const int64_t c = Frase(r.texto);
            if (c >= 0)
                filas.push_back({r.clave, static_cast<uint32_t>(c)});
        }
        if (!filas.empty())
            m_W.AniadirTabla(kSfxTablaRondas, filas, 100, 0, kGenControlComentario);
        return !filas.empty();
    }

    bool TablaNombres(int32_t tabla, const std::vector<SNombreSfx>& nombres)
    {
        std::vector<STQ4Fila> filas;
        std::set<uint16_t> vistas;
        for (const SNombreSfx& n : nombres) {
            // The first name given for a key wins. The empty test comes first so that a blank name
            // does not take the key from a later entry that has one.
            if (n.sNombre.empty() || !vistas.insert(n.nClave).second)
                continue;
            TQ4Pcm pcm;
            if (GenHablarNombre(n.sNombre, pcm) && !pcm.empty())
                filas.push_back({n.nClave, m_W.AniadirClip(pcm)});
        }
        if (!filas.empty())
            m_W.AniadirTabla(tabla, filas, 100, 0, kGenControlComentario);
        return !filas.empty();
    }

    // Held by reference, so the options and the writer must outlive the generator.
    const COpcionesSfx& m_O;
    CTQ4EscritorBanco& m_W;
    // Clip index by text, or -1 for a phrase that failed.
    std::map<std::string, int64_t> m_Frases;
    std::map<int32_t, bool> m_Tablas;  // hidden tables made, and whether they have rows
};

}  // namespace

// Lists the ids that get a plain clip, sorted and without repeats because they are gathered in a
// set. It must agree with the ranges in ClipSfx, or an id listed here would yield no sound.
std::vector<int32_t> IdsClipsSfx()
{
    std::set<int32_t> ids;
    for (int32_t id = 0; id <= 99; ++id)
        ids.insert(id);
    ids.insert(430);
    for (int32_t id = 436; id <= 450; ++id)
        ids.insert(id);
    for (int32_t id : {532, 533, 535})
        ids.insert(id);
    for (int32_t id = 536; id <= 563; ++id)
        ids.insert(id);
    // Round and matchday ids also have texts, but theirs are the opening words of recipes; kept in
    // the list, they would be asked for as plain clips.
    const std::vector<int32_t> ronda = SfxIdsRonda(), jornada = SfxIdsJornada();
    for (int32_t id : SfxIdsTextos())
        if (std::find(ronda.begin(), ronda.end(), id) == ronda.end() &&
            std::find(jornada.begin(), jornada.end(), id) == jornada.end())
            ids.insert(id);
    return {ids.begin(), ids.end()};
}

// Makes the samples of one plain sound, choosing shout, synthesis or speech by id. False means no
// clip, whether the id belongs to a recipe, has no text or its voice failed.
bool ClipSfx(int32_t id, uint32_t semilla, TQ4Pcm& salida)
{
    salida.clear();
    if (id >= 0 && id <= 87) {
        SVozSfx voz;
        // The lookup also fills in the voice, so each shout can have its own speaker.
        const char* grito = SfxTextoGrito(id, voz);
        return grito && SfxHablar(grito, voz, salida);
    }
    if ((id >= 88 && id <= 99) || GenEsCrowd(id) || id == 532 || id == 533 || id == 535 || (id >= 536 && id <= 563))
        return SfxSintetizar(id, semilla, salida);
    const std::vector<int32_t> ronda = SfxIdsRonda(), jornada = SfxIdsJornada();
    if (std::find(ronda.begin(), ronda.end(), id) != ronda.end() ||
        std::find(jornada.begin(), jornada.end(), id) != jornada.end())
        return false;  // recipes
    // Messages are looked up before commentary, so an id with both texts would be spoken in the
    // message voice.
    if (const char* texto = SfxTextoMensaje(id))
        return SfxHablar(texto, kGenVozMensajes, salida);
    if (const char* texto = SfxTextoComentario(id))
        return SfxHablar(texto, kGenVozComentarista, salida);
    return false;
}

void GenerarBancoSfx(const COpcionesSfx& opciones, CTQ4EscritorBanco& escritor)
{
    CGeneradorBancoSfx g(opciones, escritor);
    g.Generar();
}

// Builds the bank in memory and writes it last. With a summary asked for, the bytes are first
// loaded back, and a bank that does not load is never written; without one that step is skipped.
bool GenerarSfx(const COpcionesSfx& opciones, const char* ruta, CResumenSfx* resumen)
{
    CTQ4EscritorBanco w;
    GenerarBancoSfx(opciones, w);
    const std::vector<uint8_t> bytes = w.Bytes();
    if (resumen) {
        CTQ4Banco b;
        if (!b.Cargar(bytes))
            return false;
        resumen->m_nEntradas = b.NumEntradas();
        resumen->m_nClips = b.NumClips();
        resumen->m_nBytes = bytes.size();
        double muestras = 0;
        TQ4Pcm pcm;
        // Counts decoded samples, so a clip that fails to decode adds nothing to the seconds but
        // still counts in m_nClips.
        for (int i = 0; i < b.NumClips(); ++i)
            if (b.DecodificarClip(static_cast<uint32_t>(i), pcm))
                muestras += static_cast<double>(pcm.size());
        resumen->m_fSegundos = muestras / kTQ4FrecuenciaBanco;
    }
    return w.Escribir(ruta);
}
