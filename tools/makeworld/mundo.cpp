// The sample world's generator: which clubs exist, how strong they are, their
// grounds, squads and coaches, and the writing of the database archives.
#include "tools/makeworld/mundo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/escritorfdi.h"
#include "core/estadio.h"
#include "core/flujomemoria.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficheros.h"
#include "tools/makeworld/azarmundo.h"
#include "tools/makeworld/banderasmundo.h"
#include "tools/makeworld/biografiasmundo.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/fotosmundo.h"
#include "tools/makeworld/idsmundo.h"
#include "tools/makeworld/nombresmundo.h"
#include "tools/makeworld/convocatoriasmundo.h"
#include "tools/makeworld/tacticasmundo.h"
#include "tools/worldtext/textosmundo.h"

const SFilialMundo kFilialesMundo[12] = {
    {1, 26}, {2, 28}, {3, 34}, {4, 99}, {5, 100}, {7, 106}, {8, 108}, {9, 123}, {11, 133}, {15, 146}, {18, 177}, {25, 188},
};

namespace {

// The club's style value that holds its aggression setting (0, 1 or 2).
constexpr int kEstiloAgresividad = 3;

// A club's foundation year, 1878 to 1977, from its id alone: the world's random draws stay as they
// were, so the rest of the world is the same with or without the years.
uint32_t AnoFundadoMundo(uint16_t id)
{
    return 1878 + (static_cast<uint32_t>(id) * 2654435761u >> 16) % 100;
}

// Where a club stands: its league tier and its country's strength class.
enum EClase : int { CLASE_GRANDE, CLASE_MEDIA, CLASE_PEQUENA, CLASE_EUROPA, CLASE_SUDAMERICA, CLASE_ESPECIAL };

struct EquipoMundo {
    uint16_t id = 0;
    uint8_t pais = 0;
    int nivel = 0;    // tier 0 (top) ..
    int grupo = 0;    // group number within a divided tier
    int rango = 0;    // 0 = strongest of its division (or country)
    int num = 1;      // clubs of its division (or country)
    EClase clase = CLASE_GRANDE;
    int plazasPais = 0;  // European places of its country (European clubs)
    int media = 50;      // target four-skill mean of the squad
    std::string nombre, corto, estadio;
    uint32_t aforo = 10000;
    int8_t latitud = 45;
    uint16_t filial = 0;
    uint8_t valorClub = 50;
    uint32_t millones = 100;  // budget in millions of pesetas
    uint16_t clave = 0;
    uint8_t grupoArchivo = 0;
    uint16_t entrenador = 0;
    std::vector<CJugador*> plantilla;
};

// Clubs the competitions treat as the great ones (they host finals or start
// as holders): they head their divisions, with the largest grounds.
constexpr uint16_t kGrandes[] = {4,   1,   2,   18,  201, 204, 213, 303, 309, 312, 401, 406, 415, 421,
                                 501, 502, 505, 601, 801, 804, 851, 1251, 9001, 9013, 2800, 202, 305, 3};

constexpr int kFuerzasCantera = 6;  // the youth scout's strengths

constexpr uint8_t kPaisesExtranjeros[] = {22, 30, 36, 2,  24, 3,  47, 27, 12, 19, 10, 14, 16, 57,
                                          59, 64, 18, 44, 53, 26, 50, 48, 49, 20, 58, 31, 5,  54};

int8_t LatitudPais(uint8_t pais, CAzarMundo& azar)
{
    int base;
    switch (pais) {
    case 22: base = 40; break;
    case 30: base = 52; break;
    case 36: base = 42; break;
    case 2: base = 51; break;
    case 24: base = 46; break;
    case 3: base = -34; break;
    case 47: base = 39; break;
    case 19: base = 56; break;
    case 27: base = 52; break;
    case 12: base = 50; break;
    case 10: base = -15; break;
    case 14: base = -33; break;
    case 16: base = 5; break;
    case 57: base = -25; break;
    case 59: base = -12; break;
    case 64: base = -2; break;
    case 83: base = 21; break;
    case 89: base = 7; break;
    case 8: base = -17; break;
    default: base = 48; break;
    }
    return static_cast<int8_t>(base + azar.Rango(-3, 3));
}

EClase ClaseDePais(uint8_t pais)
{
    switch (pais) {
    case 22: case 30: case 36: case 2: case 24:
        return CLASE_GRANDE;
    case 47: case 27: case 3:
        return CLASE_MEDIA;
    default:
        return CLASE_PEQUENA;
    }
}

// The squads' four-skill means at the top and the foot of a country's first division. Every first
// division's board reads a club's squad mean against the same marks (80 the title, 76 the European
// places, 72 a quiet season; the French one four points lower, and the Argentine one only the first
// two), so each country's best clubs stand above them as real title contenders do, whatever the
// country's class; the smaller countries' leagues fall away more steeply below their great clubs,
// and the Argentine one, with a single mark between the title and staying up, is the closest.
std::pair<int, int> MediasPrimera(uint8_t pais, EClase clase)
{
    switch (pais) {
    case 24: return {78, 62};
    case 3: return {82, 70};
    default: break;
    }
    switch (clase) {
    case CLASE_GRANDE: return {82, 66};
    case CLASE_MEDIA: return {82, 62};
    default: return {82, 60};
    }
}

class CGeneradorMundo {
public:
    explicit CGeneradorMundo(const COpcionesMundo& o)
        : m_Azar(o.m_nSemilla * 0x2545F4914F6CDD1Dull + 1), m_nSemilla(o.m_nSemilla), m_bPequeno(o.m_bPequeno),
          m_bInglaterra(o.m_bInglaterra), m_bFrancia(o.m_bFrancia), m_bItalia(o.m_bItalia), m_bPequenos(o.m_bPequenos),
          m_bAlemania(o.m_bAlemania),
          m_bEspanaCompleta(o.m_bEspanaCompleta), m_bArgentina(o.m_bArgentina), m_bFotosSoloPrimera(o.m_bFotosSoloPrimera),
          m_bSinFotos(o.m_bSinFotos)
    {
    }

    bool Generar(CResumenMundo* resumen);
    // The ids of the teams the world holds, in ascending order, without making the world.
    std::vector<uint16_t> Ids()
    {
        ReunirEquipos();
        std::vector<uint16_t> ids;
        for (const EquipoMundo& e : m_aEquipos)
            ids.push_back(e.id);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

private:
    void ReunirEquipos();
    void AnadirEquipo(uint16_t id, uint8_t pais, int nivel, int grupo, EClase clase);
    void Clasificar();
    void Caracterizar(EquipoMundo& e);
    void Nombrar(EquipoMundo& e);
    void CrearPlantilla(EquipoMundo& e);
    void FormarBolsaJuvenil(EquipoMundo& bolsa);
    CJugador* CrearJugador(const EquipoMundo& e, int demarcacion, int posicion, int hueco, int calidad);
    bool Escribir(CResumenMundo* resumen);
    bool EscribirImagenes(CResumenMundo* resumen);

    CAzarMundo m_Azar;
    uint32_t m_nSemilla;
    bool m_bPequeno;
    bool m_bInglaterra;
    bool m_bFrancia;
    bool m_bItalia;
    bool m_bPequenos;
    bool m_bAlemania;
    bool m_bEspanaCompleta;
    bool m_bArgentina;
    bool m_bFotosSoloPrimera;
    bool m_bSinFotos;
    CNombresMundo m_Nombres;
    std::vector<EquipoMundo> m_aEquipos;
    std::map<uint16_t, int> m_aIndice;  // team id -> index
    std::vector<std::unique_ptr<CJugador>> m_aJugadores;
    uint32_t m_nSiguienteJugador = 1;
};

void CGeneradorMundo::AnadirEquipo(uint16_t id, uint8_t pais, int nivel, int grupo, EClase clase)
{
    EquipoMundo e;
    e.id = id;
    e.pais = pais;
    e.nivel = nivel;
    e.grupo = grupo;
    e.clase = clase;
    m_aIndice[id] = static_cast<int>(m_aEquipos.size());
    m_aEquipos.push_back(e);
}

void CGeneradorMundo::ReunirEquipos()
{
    std::set<uint16_t> filiales;
    for (const SFilialMundo& f : kFilialesMundo)
        filiales.insert(f.filial);
    for (int d = 0; d < kNumDivisionesMundo; ++d) {
        const SDivisionMundo& div = kDivisionesMundo[d];
        const bool pequena = (div.pais == 22 && div.nivel <= (m_bEspanaCompleta ? 3 : 1)) ||
                             (div.pais == 30 && div.nivel == 0) || (m_bInglaterra && div.pais == 30) ||
                             (m_bFrancia && div.pais == 24) || (m_bItalia && div.pais == 36) ||
                             (m_bArgentina && div.pais == 3) || (m_bAlemania && div.pais == 2) ||
                             (m_bPequenos && (div.pais == 47 || div.pais == 19 || div.pais == 27 || div.pais == 12));
        for (int i = 0; i < div.num; ++i) {
            const uint16_t id = div.ids[i];
            // The small world keeps the reserve sides of its Spanish clubs.
            if (m_bPequeno && !pequena && !filiales.count(id))
                continue;
            AnadirEquipo(id, div.pais, div.nivel, div.grupo, ClaseDePais(div.pais));
        }
    }
    if (!m_bPequeno) {
        // European clubs: one country per block of 50 ids, the countries in
        // the order of their places; a country gets at least its places plus
        // two clubs, from free ids of its block (or of a new block).
        std::map<int, std::vector<uint16_t>> bloques;
        for (int i = 0; i < kNumEuropeosMundo; ++i)
            bloques[kEuropeosMundo[i] / 50].push_back(kEuropeosMundo[i]);
        std::vector<const SPlazasPais*> paises;
        for (int i = 0; i < kNumPlazasEuropaMundo; ++i) {
            const uint8_t p = kPlazasEuropaMundo[i].pais;
            if (p == 12 || p == 19 || p == 27 || p == 47)
                continue;
            paises.push_back(&kPlazasEuropaMundo[i]);
        }
        auto bloque = bloques.begin();
        int nuevoBloque = 6000 / 50;
        for (const SPlazasPais* p : paises) {
            std::vector<uint16_t> ids;
            int base;
            if (bloque != bloques.end()) {
                ids = bloque->second;
                base = bloque->first * 50;
                ++bloque;
            } else {
                base = nuevoBloque++ * 50;
            }
            const int quiere = std::max<int>(p->plazas + 2, static_cast<int>(ids.size()));
            for (int libre = base + 1; static_cast<int>(ids.size()) < quiere && libre < base + 50; ++libre)
                if (std::find(ids.begin(), ids.end(), libre) == ids.end())
                    ids.push_back(static_cast<uint16_t>(libre));
            for (uint16_t id : ids) {
                AnadirEquipo(id, p->pais, 0, 0, CLASE_EUROPA);
                m_aEquipos.back().plazasPais = p->plazas;
            }
        }
    }
    // The South American clubs; a small world keeps them when Argentina is played, for the
    // continental cup of its first division.
    if (!m_bPequeno || m_bArgentina)
        for (int i = 0; i < kNumSudamericaMundo; ++i)
            for (int k = 0; k < kSudamericaMundo[i].num; ++k)
                AnadirEquipo(kSudamericaMundo[i].ids[k], kSudamericaMundo[i].pais, 0, 0, CLASE_SUDAMERICA);
    // All-star sides, team 9900 and the two pools.
    AnadirEquipo(8800, 0, 0, 0, CLASE_ESPECIAL);
    AnadirEquipo(8801, 0, 0, 0, CLASE_ESPECIAL);
    AnadirEquipo(9900, 0, 0, 0, CLASE_ESPECIAL);
    AnadirEquipo(9950, 0, 0, 0, CLASE_ESPECIAL);
    AnadirEquipo(9955, 0, 0, 0, CLASE_ESPECIAL);
    for (const SFilialMundo& f : kFilialesMundo)
        if (m_aIndice.count(f.matriz) && m_aIndice.count(f.filial))
            m_aEquipos[static_cast<std::size_t>(m_aIndice[f.matriz])].filial = f.filial;
}

// Strength order inside each division (or each foreign country): the great
// clubs first, the others in a drawn order.
void CGeneradorMundo::Clasificar()
{
    std::map<std::tuple<int, int, int, int>, std::vector<int>> grupos;
    for (std::size_t i = 0; i < m_aEquipos.size(); ++i) {
        const EquipoMundo& e = m_aEquipos[i];
        grupos[{e.clase, e.pais, e.nivel, e.grupo}].push_back(static_cast<int>(i));
    }
    for (auto& [clave, miembros] : grupos) {
        for (std::size_t i = miembros.size(); i > 1; --i)
            std::swap(miembros[i - 1], miembros[m_Azar.Entero(static_cast<uint32_t>(i))]);
        std::stable_partition(miembros.begin(), miembros.end(), [&](int i) {
            const uint16_t id = m_aEquipos[static_cast<std::size_t>(i)].id;
            return std::find(std::begin(kGrandes), std::end(kGrandes), id) != std::end(kGrandes);
        });
        for (std::size_t r = 0; r < miembros.size(); ++r) {
            EquipoMundo& e = m_aEquipos[static_cast<std::size_t>(miembros[r])];
            e.rango = static_cast<int>(r);
            e.num = static_cast<int>(miembros.size());
        }
    }
}

void CGeneradorMundo::Caracterizar(EquipoMundo& e)
{
    auto escala = [&](int alto, int bajo) {
        const int n = std::max(1, e.num - 1);
        return alto - (alto - bajo) * e.rango / n;
    };
    // Four-skill means by tier: the level bands of the divisions come out spread (top divisions
    // 0..3, second 3..6, third 6..9, below that 9). The first divisions' row is not read: theirs
    // are MediasPrimera's.
    static const int kMedias[3][5][2] = {
        {{82, 66}, {67, 57}, {58, 50}, {52, 43}, {48, 38}},
        {{76, 62}, {63, 54}, {53, 45}, {48, 40}, {46, 38}},
        {{72, 60}, {60, 52}, {52, 45}, {47, 40}, {45, 38}},
    };
    int tamMin = 18, tamMax = 22;
    const bool fijo = e.id == 9900 || e.id == 9950 || e.id == 9955;
    switch (e.clase) {
    case CLASE_GRANDE: case CLASE_MEDIA: case CLASE_PEQUENA: {
        const int nivel = std::min(e.nivel, 4);
        const auto [alto, bajo] = nivel == 0 ? MediasPrimera(e.pais, e.clase)
                                             : std::pair<int, int>{kMedias[e.clase][nivel][0], kMedias[e.clase][nivel][1]};
        e.media = escala(alto, bajo);
        static const int kTam[5][2] = {{22, 26}, {21, 24}, {19, 22}, {17, 20}, {16, 19}};
        tamMin = kTam[nivel][0];
        tamMax = kTam[nivel][1];
        break;
    }
    case CLASE_EUROPA: {
        const int alto = 58 + std::min(e.plazasPais, 15);
        e.media = escala(alto, alto - 14);
        tamMin = 19;
        tamMax = 23;
        break;
    }
    case CLASE_SUDAMERICA:
        e.media = escala(e.pais == 10 ? 74 : 70, e.pais == 10 ? 62 : 57);
        tamMin = 19;
        tamMax = 23;
        break;
    case CLASE_ESPECIAL:
        e.media = e.id == 9950 ? 50 : (e.id == 9955 ? 44 : 84);
        tamMin = tamMax = 22;
        break;
    }
    e.media += m_Azar.Rango(-1, 1);

    // Grounds: the strongest clubs of the top tiers hold the venues that the
    // cups draw (three or more per division above each threshold).
    const int r = e.rango;
    switch (e.clase) {
    case CLASE_ESPECIAL:
        e.aforo = static_cast<uint32_t>(m_Azar.Rango(50000, 60000));
        break;
    case CLASE_EUROPA:
        e.aforo = static_cast<uint32_t>(r == 0 ? m_Azar.Rango(40000, 70000) : m_Azar.Rango(8000, 35000));
        break;
    case CLASE_SUDAMERICA:
        e.aforo = static_cast<uint32_t>(r == 0 ? m_Azar.Rango(50000, 90000) : m_Azar.Rango(10000, 40000));
        break;
    default:
        if (e.nivel == 0)
            e.aforo = static_cast<uint32_t>(r < 2 ? m_Azar.Rango(63000, 98000)
                                                  : (r < 8 ? m_Azar.Rango(42500, 60000) : m_Azar.Rango(15000, 40000)));
        else if (e.nivel == 1)
            e.aforo = static_cast<uint32_t>(r < 4 ? m_Azar.Rango(26000, 36000) : m_Azar.Rango(8000, 24000));
        else if (e.nivel == 2)
            e.aforo = static_cast<uint32_t>(r < 4 ? m_Azar.Rango(26000, 30000) : m_Azar.Rango(3000, 20000));
        else
            e.aforo = static_cast<uint32_t>(m_Azar.Rango(1500, 12000));
        break;
    }
    e.aforo -= e.aforo % 100;
    e.latitud = LatitudPais(e.pais, m_Azar);

    // Budget (millions of pesetas) and club rating follow the strength.
    if (e.clase == CLASE_ESPECIAL) {
        e.millones = 1000;
    } else if (e.clase == CLASE_EUROPA || e.clase == CLASE_SUDAMERICA) {
        e.millones = static_cast<uint32_t>(r == 0 ? m_Azar.Rango(1500, 4000) : m_Azar.Rango(150, 1500));
    } else {
        static const int kMillones[5][2] = {{3000, 800}, {1200, 250}, {350, 60}, {90, 20}, {50, 10}};
        const int nivel = std::min(e.nivel, 4);
        int m = escala(kMillones[nivel][0], kMillones[nivel][1]);
        if (e.nivel == 0 && r < 2)
            m = m_Azar.Rango(9000, 12500);
        else if (e.nivel == 0 && r < 6)
            m = m_Azar.Rango(3500, 8000);
        if (e.clase == CLASE_MEDIA)
            m /= 2;
        else if (e.clase == CLASE_PEQUENA)
            m = m * 35 / 100;
        e.millones = static_cast<uint32_t>(std::max(m, 5));
    }
    e.valorClub = static_cast<uint8_t>(std::clamp(e.media + 12 - 4 * std::min(e.nivel, 4) + m_Azar.Rango(-3, 3), 10, 99));

    if (e.id == 9900)
        tamMin = tamMax = 0;
    else if (e.id == 9950)
        tamMin = tamMax = m_bPequeno ? 30 : 150;
    else if (e.id == 9955)
        tamMin = tamMax = m_bPequeno ? 10 : 40;
    (void)fijo;
    e.plantilla.reserve(static_cast<std::size_t>(tamMax));
    e.plantilla.resize(static_cast<std::size_t>(m_Azar.Rango(tamMin, tamMax)), nullptr);

    if (e.pais == 22)
        e.grupoArchivo = static_cast<uint8_t>(e.nivel == 2 ? e.grupo : (e.grupo > 0 ? (e.grupo - 1) % 4 + 1 : 1));
    else
        e.grupoArchivo = static_cast<uint8_t>(e.grupo);
}

void CGeneradorMundo::Nombrar(EquipoMundo& e)
{
    if (e.id == 9900 || e.id == 9950 || e.id == 9955 || e.id == 8800 || e.id == 8801) {
        static const std::map<uint16_t, std::pair<const char*, const char*>> kNombres = {
            {8800, {"Selección Mundial", "MUNDIAL"}},
            {8801, {"Selección Veteranos", "VETERANOS"}},
            {9900, {"Combinado Internacional", "COMBINADO"}},
            {9950, {"Jugadores Libres", "LIBRES"}},
            {9955, {"Bolsa de Jugadores", "BOLSA"}},
        };
        e.nombre = kNombres.at(e.id).first;
        e.corto = kNombres.at(e.id).second;
        static const std::map<uint16_t, const char*> kEstadios = {
            {8800, "Estadio Mundial"}, {8801, "Estadio de Veteranos"}, {9900, "Estadio Internacional"},
            {9950, "Stade National"}, {9955, "Estadio Central"}};
        e.estadio = kEstadios.at(e.id);
        return;
    }
    const std::string ciudad = m_Nombres.Ciudad(m_Azar, e.pais);
    m_Nombres.Club(m_Azar, e.pais, GrupoArticuloEquipo(e.id), ciudad, e.nombre, e.corto);
    e.estadio = m_Nombres.Estadio(m_Azar, e.pais, ciudad);
}

CJugador* CGeneradorMundo::CrearJugador(const EquipoMundo& e, int demarcacion, int posicion, int hueco, int calidad)
{
    static const uint8_t kLineas[4][6] = {
        {0, 0, 0, 0, 0, 0}, {1, 2, 4, 5, 3, 1}, {6, 7, 9, 10, 14, 17}, {8, 11, 12, 13, 15, 16}};
    auto j = std::make_unique<CJugador>();
    j->m_nId = m_nSiguienteJugador++;
    j->m_nIdTabla = static_cast<uint16_t>(j->m_nId);
    uint8_t pais = e.pais;
    if (e.clase == CLASE_ESPECIAL || (pais == 0) || m_Azar.Porcentaje(e.clase <= CLASE_PEQUENA ? 15 : 8))
        pais = kPaisesExtranjeros[m_Azar.Entero(sizeof(kPaisesExtranjeros))];
    std::string nombre, completo;
    m_Nombres.Persona(m_Azar, pais, nombre, completo);
    j->AsignarNombres(nombre.c_str(), completo.c_str());
    j->m_nNacionalidad = pais;
    if (pais != e.pais && e.pais != 0 && m_Azar.Porcentaje(8))
        j->m_nNacionalidad2 = e.pais;
    j->m_nDemarcacion = static_cast<uint8_t>(demarcacion);
    j->m_aPosiciones[0] = static_cast<uint8_t>(posicion);
    for (int i = 1; i < CJugador::kNumPosiciones; ++i)
        j->m_aPosiciones[i] = CJugador::kPosicionVacia;
    if (demarcacion != 0) {
        const int extra = m_Azar.Rango(0, 2);
        for (int i = 0; i < extra; ++i) {
            const uint8_t otra = kLineas[demarcacion][m_Azar.Entero(6)];
            if (std::find(j->m_aPosiciones, j->m_aPosiciones + i + 1, otra) == j->m_aPosiciones + i + 1)
                j->m_aPosiciones[i + 1] = otra;
        }
    }
    j->m_nPosicion = j->m_aPosiciones[0];
    j->m_nHueco = j->m_nHuecoGuardado = static_cast<uint8_t>(hueco);
    j->m_nDorsal = static_cast<uint8_t>(hueco);
    j->m_nPiel = static_cast<uint8_t>(m_Azar.Rango(1, 4));
    // Hair as the looks' lists give it: colour 1 blond, 2 none, 3 dark, 4 grey, 5 red, 6 brown; style
    // 1 bald, then short, normal, long and mid-length. A bald man has no hair colour and a haired one
    // a real colour (the draws stay two, so the rest of the world is drawn as before).
    const int color = m_Azar.Rango(1, 5);
    j->m_nTipoPelo = static_cast<uint8_t>(m_Azar.Rango(1, 5));
    j->m_nColorPelo = ColorPeloMundoDeTipo(j->m_nTipoPelo, color);
    j->m_nTipoBarba = static_cast<uint8_t>(m_Azar.Rango(1, 4));
    const int ano = e.id == 9955 ? m_Azar.Rango(1980, 1983) : m_Azar.Rango(1966, 1982);
    j->m_FechaNacimiento = CNXDate(m_Azar.Rango(1, 28), m_Azar.Rango(1, 12), ano);
    j->m_nAltura = static_cast<uint8_t>(demarcacion == 0 ? m_Azar.Rango(180, 196) : m_Azar.Rango(166, 192));
    j->m_nPeso = static_cast<uint8_t>(j->m_nAltura - 100 - m_Azar.Rango(0, 14));
    auto cualidad = [&](int base, int d) { return static_cast<uint8_t>(std::clamp(base + m_Azar.Desvio(d), 10, 99)); };
    j->m_nVelocidad = cualidad(calidad, 4);
    j->m_nResistencia = cualidad(calidad, 4);
    j->m_nAgresividad = cualidad(calidad, 4);
    j->m_nCalidad = cualidad(calidad, 4);
    switch (demarcacion) {
    case 0:
        j->m_nPortero = cualidad(calidad + 5, 3);
        j->m_nEntrada = cualidad(30, 4);
        j->m_nPase = cualidad(40, 4);
        j->m_nRegate = cualidad(25, 4);
        j->m_nRemate = cualidad(20, 4);
        j->m_nTiro = cualidad(30, 4);
        break;
    case 1:
        j->m_nPortero = cualidad(15, 3);
        j->m_nEntrada = cualidad(calidad + 5, 3);
        j->m_nPase = cualidad(calidad - 5, 4);
        j->m_nRegate = cualidad(calidad - 10, 4);
        j->m_nRemate = cualidad(calidad - 12, 4);
        j->m_nTiro = cualidad(calidad - 15, 4);
        break;
    case 2:
        j->m_nPortero = cualidad(15, 3);
        j->m_nEntrada = cualidad(calidad - 5, 4);
        j->m_nPase = cualidad(calidad + 5, 3);
        j->m_nRegate = cualidad(calidad, 4);
        j->m_nRemate = cualidad(calidad - 8, 4);
        j->m_nTiro = cualidad(calidad - 3, 4);
        break;
    default:
        j->m_nPortero = cualidad(15, 3);
        j->m_nEntrada = cualidad(calidad - 15, 4);
        j->m_nPase = cualidad(calidad - 5, 4);
        j->m_nRegate = cualidad(calidad + 3, 4);
        j->m_nRemate = cualidad(calidad + 5, 3);
        j->m_nTiro = cualidad(calidad + 5, 3);
        break;
    }
    for (int c = 0; c < NUM_CUALIDADES; ++c)
        j->m_aOriginales[c] = j->GetCualidad(c);
    const int tirador = demarcacion == 0 ? 20 : (m_Azar.Porcentaje(15) ? calidad + 10 : calidad - 12);
    j->m_nPenaltis = cualidad(tirador, 4);
    j->m_nCornerIzq = cualidad(tirador - 3, 4);
    j->m_nCornerDer = cualidad(tirador - 3, 4);
    j->m_nFaltaIzq = cualidad(tirador - 2, 4);
    j->m_nFaltaDer = cualidad(tirador - 2, 4);
    const int pie = static_cast<int>(m_Azar.Entero(100));
    j->m_nPie = static_cast<uint8_t>(pie < 70 ? 0 : (pie < 92 ? 1 : 2));
    CJugador* p = j.get();
    m_aJugadores.push_back(std::move(j));
    return p;
}

void CGeneradorMundo::CrearPlantilla(EquipoMundo& e)
{
    const int n = static_cast<int>(e.plantilla.size());
    if (n == 0)
        return;
    // Lines of a squad: two or three goalkeepers, a third defenders, a fifth
    // forwards, the rest midfielders; the eleven in the clubs' 4-4-2 first.
    const int porteros = n >= 20 ? 3 : 2;
    const int defensas = (n * 33 + 50) / 100;
    const int delanteros = (n * 20 + 50) / 100;
    std::vector<int> lineas;
    for (int i = 0; i < CTactica::kNumEntradas && i < n; ++i)
        lineas.push_back(DemarcacionDePosicion(kPosicionesAlineacionMundo[i]));
    int cuenta[4] = {1, 4, 4, 2};
    const int objetivo[4] = {porteros, defensas, n - porteros - defensas - delanteros, delanteros};
    while (static_cast<int>(lineas.size()) < n) {
        int linea = 3;
        for (int l = 0; l < 4; ++l)
            if (cuenta[l] < objetivo[l]) {
                linea = l;
                break;
            }
        ++cuenta[linea];
        lineas.push_back(linea);
    }
    static const uint8_t kPorLinea[4][6] = {
        {0, 0, 0, 0, 0, 0}, {1, 2, 4, 5, 3, 2}, {6, 7, 9, 10, 14, 17}, {8, 11, 12, 13, 15, 16}};
    for (int i = 0; i < n; ++i) {
        const int hueco = i + 1;
        const int linea = lineas[static_cast<std::size_t>(i)];
        const int posicion = i < CTactica::kNumEntradas ? kPosicionesAlineacionMundo[i] : kPorLinea[linea][m_Azar.Entero(6)];
        // The eleven are the better players of the squad.
        const int calidad = e.media + (i < CTactica::kNumEntradas ? 3 : -4) + m_Azar.Desvio(2);
        e.plantilla[static_cast<std::size_t>(i)] = CrearJugador(e, linea, posicion, hueco, calidad);
    }
}

// The youth pool's boys belong to the countries whose leagues a manager can take a club in: the
// countries in turn and, within each, the scout's strengths in the order his levels open them
// (handling, tackling, finishing, dribbling, passing, shooting), each boy best at his own. They
// are made over with a generator of their own, so that the rest of the world is the one the seed
// always gave.
void CGeneradorMundo::FormarBolsaJuvenil(EquipoMundo& bolsa)
{
    std::set<uint8_t> conLiga;
    for (const EquipoMundo& e : m_aEquipos)
        if (e.clase == CLASE_GRANDE || e.clase == CLASE_MEDIA || e.clase == CLASE_PEQUENA)
            conLiga.insert(e.pais);
    const std::vector<uint8_t> paises(conLiga.begin(), conLiga.end());
    if (paises.empty())
        return;
    CAzarMundo azar(m_nSemilla * 0x9E3779B97F4A7C15ull + 9955);
    // The whole world's pool grows to two boys of each strength for every country, drawn with the
    // same generator after every other player; the small world's keeps its size, and so the draws
    // a season makes over the pool.
    if (!m_bPequeno) {
        std::swap(m_Azar, azar);
        while (bolsa.plantilla.size() < paises.size() * kFuerzasCantera * 2) {
            const int hueco = static_cast<int>(bolsa.plantilla.size()) + 1;
            bolsa.plantilla.push_back(CrearJugador(bolsa, 2, 9, hueco, bolsa.media));
        }
        std::swap(m_Azar, azar);
    }
    static const int kOrdenFuerzas[kFuerzasCantera] = {0, 2, 4, 1, 3, 5};
    // By strength (handling, dribbling, tackling, passing, finishing, shooting): the line and the
    // position that play it.
    static const uint8_t kLineaFuerza[kFuerzasCantera] = {0, 3, 1, 2, 3, 3};
    static const uint8_t kPosicionFuerza[kFuerzasCantera] = {0, 12, 1, 9, 8, 8};
    auto cualidad = [&](int base, int d) { return static_cast<uint8_t>(std::clamp(base + azar.Desvio(d), 10, 99)); };
    for (std::size_t i = 0; i < bolsa.plantilla.size(); ++i) {
        CJugador& j = *bolsa.plantilla[i];
        const uint8_t pais = paises[i % paises.size()];
        const int k = kOrdenFuerzas[(i / paises.size()) % kFuerzasCantera];
        std::string nombre, completo;
        m_Nombres.Persona(azar, pais, nombre, completo);
        j.AsignarNombres(nombre.c_str(), completo.c_str());
        j.m_nNacionalidad = pais;
        j.m_nNacionalidad2 = 0;
        j.m_nDemarcacion = kLineaFuerza[k];
        j.m_aPosiciones[0] = kPosicionFuerza[k];
        for (int p = 1; p < CJugador::kNumPosiciones; ++p)
            j.m_aPosiciones[p] = CJugador::kPosicionVacia;
        j.m_nPosicion = j.m_aPosiciones[0];
        const int calidad = azar.Rango(50, 68);
        j.m_nVelocidad = cualidad(calidad, 4);
        j.m_nResistencia = cualidad(calidad, 4);
        j.m_nAgresividad = cualidad(calidad, 4);
        j.m_nCalidad = cualidad(calidad, 4);
        uint8_t* fuerzas[kFuerzasCantera] = {&j.m_nPortero, &j.m_nRegate, &j.m_nEntrada,
                                             &j.m_nPase,    &j.m_nRemate, &j.m_nTiro};
        uint8_t mejor = 0;
        for (int otra = 0; otra < kFuerzasCantera; ++otra) {
            *fuerzas[otra] = otra == 0 ? cualidad(15, 3) : cualidad(calidad - 12, 4);
            mejor = std::max(mejor, *fuerzas[otra]);
        }
        *fuerzas[k] = static_cast<uint8_t>(std::min(99, std::max(calidad + 5, mejor + azar.Rango(1, 4))));
        for (int c = 0; c < NUM_CUALIDADES; ++c)
            j.m_aOriginales[c] = j.GetCualidad(c);
    }
}

bool CGeneradorMundo::Generar(CResumenMundo* resumen)
{
    ReunirEquipos();
    std::sort(m_aEquipos.begin(), m_aEquipos.end(), [](const EquipoMundo& a, const EquipoMundo& b) { return a.id < b.id; });
    m_aIndice.clear();
    for (std::size_t i = 0; i < m_aEquipos.size(); ++i)
        m_aIndice[m_aEquipos[i].id] = static_cast<int>(i);
    Clasificar();
    for (EquipoMundo& e : m_aEquipos)
        Caracterizar(e);
    for (EquipoMundo& e : m_aEquipos)
        Nombrar(e);
    // Reserve sides carry their parent's name.
    for (EquipoMundo& e : m_aEquipos)
        if (e.filial) {
            EquipoMundo& f = m_aEquipos[static_cast<std::size_t>(m_aIndice[e.filial])];
            f.nombre = e.nombre + " B";
            f.corto = e.corto + " B";
            f.estadio = "Ciudad Deportiva de " + e.corto;
        }
    // The English standings' tie-break key: the strength order over the
    // English clubs (1 the strongest); elsewhere the order in the division.
    std::vector<EquipoMundo*> ingleses;
    for (EquipoMundo& e : m_aEquipos) {
        e.clave = static_cast<uint16_t>(e.rango + 1);
        if (e.pais == 30)
            ingleses.push_back(&e);
    }
    std::stable_sort(ingleses.begin(), ingleses.end(), [](const EquipoMundo* a, const EquipoMundo* b) {
        return a->nivel != b->nivel ? a->nivel < b->nivel : a->rango < b->rango;
    });
    for (std::size_t i = 0; i < ingleses.size(); ++i)
        ingleses[i]->clave = static_cast<uint16_t>(i + 1);
    for (EquipoMundo& e : m_aEquipos)
        CrearPlantilla(e);
    FormarBolsaJuvenil(m_aEquipos[static_cast<std::size_t>(m_aIndice.at(9955))]);
    return Escribir(resumen);
}

std::vector<uint8_t> Bytes(const CFlujoMemoria& f)
{
    return f.Bytes();
}

bool CGeneradorMundo::Escribir(CResumenMundo* resumen)
{
    for (const char* carpeta : {"dbdat", "dbdat\\editor", "save", "tactics"})
        if (!EsCarpeta(carpeta) && !CreateDirectoryA(carpeta))
            return false;

    // Stadiums: one per club under the club's id, the fixed grounds apart.
    std::map<uint16_t, CEstadio> estadios;
    auto nuevoEstadio = [&](uint16_t id, const std::string& nombre, uint32_t aforo, uint8_t pais, int8_t latitud) {
        CEstadio s;
        std::memset(&s, 0, sizeof(s));
        s.m_nId = id;
        std::snprintf(s.m_szNombre, sizeof(s.m_szNombre), "%s", nombre.c_str());
        s.m_nAforo = aforo;
        s.m_nPais = pais;
        s.m_nLatitud = latitud;
        estadios[id] = s;
    };
    for (const EquipoMundo& e : m_aEquipos)
        nuevoEstadio(e.id, e.estadio, e.aforo, e.pais, e.latitud);
    nuevoEstadio(9956, "Estadio Nacional de Inglaterra", 90000, 30, 51);
    nuevoEstadio(1014, "Estadio Monumental del Sur", 65000, 3, -34);
    nuevoEstadio(9900, "Estadio Internacional", 62000, 0, 35);
    nuevoEstadio(9950, "Stade National", 80000, 24, 48);
    nuevoEstadio(9955, "Estadio Central", 30000, 22, 40);
    CEscritorFDI archivoEstadios;
    for (const auto& [id, s] : estadios) {
        CFlujoMemoria f;
        if (!s.Escribir(f))
            return false;
        archivoEstadios.Anadir(id, s.m_szNombre, Bytes(f));
    }

    // Coaches: one for every club (the pools have none), then spare ones for
    // the market.
    CEscritorFDI archivoEntrenadores;
    uint16_t idEntrenador = 1;
    // No two coaches of the world share a full name.
    std::set<std::string> nombresEntrenadores;
    auto escribirEntrenador = [&](uint8_t pais) {
        std::string nombre, completo;
        m_Nombres.Persona(m_Azar, pais, nombre, completo, &nombresEntrenadores);
        CEntrenador c;
        c.m_nId = idEntrenador;
        c.SetNombre(completo.c_str());
        CFlujoMemoria f;
        const bool ok = c.Escribir(f);
        archivoEntrenadores.Anadir(c.m_nId, completo, Bytes(f));
        c.Limpiar();
        return ok ? idEntrenador++ : static_cast<uint16_t>(0);
    };
    for (EquipoMundo& e : m_aEquipos) {
        if (e.id >= CEquipo::kIdFinReales)
            continue;
        e.entrenador = escribirEntrenador(e.pais == 0 ? 22 : e.pais);
        if (!e.entrenador)
            return false;
    }
    const int libres = m_bPequeno ? 10 : 60;
    for (int i = 0; i < libres; ++i)
        if (!escribirEntrenador(kPaisesExtranjeros[m_Azar.Entero(sizeof(kPaisesExtranjeros))]))
            return false;

    // Players, in ascending id.
    CEscritorFDI archivoJugadores;
    for (const std::unique_ptr<CJugador>& j : m_aJugadores) {
        CFlujoMemoria f;
        if (!j->Escribir(f))
            return false;
        archivoJugadores.Anadir(j->m_nId, j->GetNombre(), Bytes(f));
    }

    // Teams.
    CEscritorFDI archivoEquipos;
    for (const EquipoMundo& e : m_aEquipos) {
        CEquipo equipo;
        equipo.Iniciar(e.id);
        equipo.AsignarNombres(e.nombre.c_str(), e.corto.c_str());
        equipo.m_nIdEstadio = e.id;
        equipo.m_nPais = e.pais;
        equipo.m_nClave = e.clave;
        equipo.m_nValorClub = e.valorClub;
        equipo.SetPresupuesto(static_cast<double>(e.millones) * 1e6);
        equipo.m_nFilial = e.filial;
        equipo.m_nGrupo = e.grupoArchivo;
        equipo.m_nDatoArchivo = AnoFundadoMundo(e.id);
        equipo.m_aTacticas.SetSize(1);
        TacticaClubMundo(equipo.m_aTacticas[0]);
        for (uint8_t& estilo : equipo.m_aEstilo)
            estilo = static_cast<uint8_t>(m_Azar.Rango(30, 90));
        // The fourth is the club's aggression setting, which the match reads as 0 (calm), 1 or 2
        // (rough) and the English discipline's injury draw scales by: the same draw, cut in three.
        equipo.m_aEstilo[kEstiloAgresividad] = static_cast<uint8_t>((equipo.m_aEstilo[kEstiloAgresividad] - 30) * 3 / 61);
        equipo.m_nIdEntrenadorArchivo = e.entrenador;
        equipo.m_aPlantilla.SetSize(static_cast<int>(e.plantilla.size()));
        for (std::size_t i = 0; i < e.plantilla.size(); ++i)
            equipo.m_aPlantilla[static_cast<int>(i)] = e.plantilla[i];
        CFlujoMemoria f;
        if (!equipo.Escribir(f))
            return false;
        archivoEquipos.Anadir(e.id, e.corto, Bytes(f));
    }

    if (!archivoEstadios.Grabar("dbdat\\est00022.fdi") || !archivoEntrenadores.Grabar("dbdat\\ent00022.fdi") ||
        !archivoJugadores.Grabar("dbdat\\jug00022.fdi") || !archivoEquipos.Grabar("dbdat\\eq00022.fdi"))
        return false;
    if (!EscribirTextosMundo() || !EscribirTacticasPredefinidas() || !EscribirFechasConvocatoriaMundo())
        return false;
    if (!EscribirImagenes(resumen))
        return false;
    if (resumen) {
        resumen->m_nEquipos = static_cast<int>(m_aEquipos.size());
        resumen->m_nJugadores = static_cast<int>(m_aJugadores.size());
        resumen->m_nEntrenadores = idEntrenador - 1;
        resumen->m_nEstadios = static_cast<int>(estadios.size());
    }
    return true;
}

// Pictures and biographies: every club's badges, the countries' flags, a mini
// photo of every player (some 3 KB each and 0.6 KB of its shirt's map, 100 MB for the whole world) and the
// biographies of each league country's best players.
bool CGeneradorMundo::EscribirImagenes(CResumenMundo* resumen)
{
    std::vector<uint16_t> ids;
    for (const EquipoMundo& e : m_aEquipos)
        ids.push_back(e.id);
    if (!EscribirEscudosMundo(m_nSemilla, ids) || !EscribirBanderasMundo(m_nSemilla, kNumPaisesMundo))
        return false;

    std::vector<SFotoMundo> fotos;
    std::map<uint8_t, std::vector<std::pair<const CJugador*, const EquipoMundo*>>> porPais;
    for (const EquipoMundo& e : m_aEquipos) {
        const SDisenoEscudo diseno = DisenoEscudoMundo(m_nSemilla, e.id);
        for (const CJugador* j : e.plantilla) {
            if (e.clase <= CLASE_PEQUENA)
                porPais[e.pais].push_back({j, &e});
            if (m_bSinFotos || (m_bFotosSoloPrimera && (e.clase > CLASE_PEQUENA || e.nivel != 0)))
                continue;
            SFotoMundo f;
            f.id = j->m_nId;
            f.piel = j->m_nPiel;
            f.colorPelo = j->m_nColorPelo;
            f.tipoPelo = j->m_nTipoPelo;
            f.tipoBarba = j->m_nTipoBarba;
            f.edad = 2000 - j->m_FechaNacimiento.GetYear();
            f.camiseta = diseno.primario;
            f.cuello = diseno.secundario;
            fotos.push_back(f);
        }
    }
    if (!EscribirMiniFotosMundo(m_nSemilla, fotos))
        return false;

    // The best of each league country by the four basic skills (the lower id
    // first among equals).
    constexpr std::size_t kBiografiasPorPais = 30;
    std::vector<SBiografiaMundo> biografias;
    for (auto& [pais, jugadores] : porPais) {
        auto suma = [](const CJugador* j) { return j->m_nVelocidad + j->m_nResistencia + j->m_nAgresividad + j->m_nCalidad; };
        std::sort(jugadores.begin(), jugadores.end(), [&](const auto& a, const auto& b) {
            const int sa = suma(a.first), sb = suma(b.first);
            return sa != sb ? sa > sb : a.first->m_nId < b.first->m_nId;
        });
        for (std::size_t i = 0; i < jugadores.size() && i < kBiografiasPorPais; ++i) {
            const CJugador* j = jugadores[i].first;
            const EquipoMundo* e = jugadores[i].second;
            SBiografiaMundo b;
            b.id = j->m_nId;
            b.nombre = j->GetNombre();
            b.completo = j->GetNombreCompleto();
            b.club = e->nombre;
            const char* nacion = NombrePaisMundo(j->m_nNacionalidad);
            b.pais = nacion ? nacion : "";
            b.demarcacion = j->m_nDemarcacion;
            b.ano = j->m_FechaNacimiento.GetYear();
            b.dorsal = j->m_nDorsal;
            b.extranjero = j->m_nNacionalidad != pais;
            biografias.push_back(b);
        }
    }
    if (resumen) {
        resumen->m_nFotos = static_cast<int>(fotos.size());
        resumen->m_nBiografias = static_cast<int>(biografias.size());
    }
    return EscribirBiografiasMundo(m_nSemilla, biografias);
}

}  // namespace

uint8_t ColorPeloMundoDeTipo(uint8_t tipoPelo, int sorteo)
{
    static const uint8_t kColoresReales[5] = {1, 3, 4, 5, 6};
    if (tipoPelo == 1)
        return 2;
    return kColoresReales[sorteo >= 1 && sorteo <= 5 ? sorteo - 1 : 0];
}

bool GenerarMundo(const COpcionesMundo& opciones, CResumenMundo* resumen)
{
    CGeneradorMundo generador(opciones);
    return generador.Generar(resumen);
}

std::vector<uint16_t> IdsEquiposMundo(const COpcionesMundo& opciones)
{
    CGeneradorMundo generador(opciones);
    return generador.Ids();
}

std::vector<SColoresKitMundo> ColoresKitsMundo(const COpcionesMundo& opciones)
{
    std::vector<SColoresKitMundo> kits;
    for (uint16_t id : IdsEquiposMundo(opciones)) {
        const SDisenoEscudo e = DisenoEscudoMundo(opciones.m_nSemilla, id);
        auto rgb = [](SColorMundo c) { return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b; };
        kits.push_back({id, rgb(e.primario), rgb(e.secundario)});
    }
    return kits;
}
