// The Spanish third division: the seventeen groups, the promotion groups by blocks, the promoted
// clubs, names, saved record and season change.
#include "competitions/espana/liga3a.h"

#include <cstdio>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/ligaesp.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/registrocampos.h"
#include "core/enesimacadena.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

// Runs a league in groups, followed by a promotion round between the best clubs of each. Iniciar
// loads the built-in clubs through PonerEquipos, and ProcesarFecha then drives the season: league
// matchdays, promotion matches and finally the choice of the promoted clubs, which waits for the
// two divisions above. Throughout, the id 0 stands for an empty or undecided place, and the code
// uses it to tell what has been done. Campos names the saved fields once for writing and reading,
// and the season change works in two passes over a hand-over record.
const CNXDate CLiga3A::kFechas[CLiga3A::kNumFechas] = {
    {3, 9, 2000},   {10, 9, 2000},  {17, 9, 2000}, {24, 9, 2000},  {1, 10, 2000},  {8, 10, 2000},  {12, 10, 2000},
    {15, 10, 2000}, {22, 10, 2000}, {29, 10, 2000}, {1, 11, 2000}, {5, 11, 2000},  {12, 11, 2000}, {19, 11, 2000},
    {26, 11, 2000}, {3, 12, 2000},  {6, 12, 2000}, {10, 12, 2000}, {17, 12, 2000}, {7, 1, 2001},   {14, 1, 2001},
    {21, 1, 2001},  {28, 1, 2001},  {4, 2, 2001},  {11, 2, 2001},  {18, 2, 2001},  {25, 2, 2001},  {4, 3, 2001},
    {11, 3, 2001},  {18, 3, 2001},  {25, 3, 2001}, {1, 4, 2001},   {8, 4, 2001},   {15, 4, 2001},  {22, 4, 2001},
    {29, 4, 2001},  {6, 5, 2001},   {13, 5, 2001}, {20, 5, 2001},  {27, 5, 2001},  {4, 6, 2001},   {11, 6, 2001},
};

const uint16_t CLiga3A::kTamGrupos[kNumGrupos] = {20, 20, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 22, 20, 20, 21, 20};

// Each row lists 0-based league groups that share out their top four among the promotion groups of
// the same numbers; together the rows name every group from 0 to 16. Group 11 has no partners, so
// its row repeats it and its four clubs meet each other.
const int CLiga3A::kBloquesAscenso[5][4] = {
    {0, 1, 6, 7}, {2, 3, 14, 15}, {4, 5, 10, 12}, {8, 9, 13, 16}, {11, 11, 11, 11},
};

namespace {
// A row of ids: the listed ones, then every id of the ranges from..to.
struct CFilaLiga3A {
    uint16_t m_anSueltos[12];
    int m_nSueltos;
    uint16_t m_anDesde[2], m_anHasta[2];
    int m_nTramos;
};

// Every row must expand to the size given in kTamGrupos. Row 0 has 3 loose ids, 195 to 200 (6) and
// 5502 to 5512 (11), in all 20. Row 2 fills all twelve loose slots, adds 5535 and takes its last 6
// from kColaGrupoIII, in all 19.
constexpr CFilaLiga3A kFilasLiga3A[CLiga3A::kNumGrupos] = {
    {{102, 103, 159}, 3, {195, 5502}, {200, 5512}, 2},
    {{45, 53, 101, 104, 158}, 5, {5513}, {5527}, 1},
    {{5530, 5529, 5531, 5528, 5532, 5536, 5533, 5537, 5534, 5538, 164, 5539}, 12, {5535}, {5535}, 1},
    {{49, 59, 77, 110, 116, 128, 134}, 7, {5546}, {5558}, 1},
    {{33, 63, 89, 122}, 4, {5559}, {5574}, 1},
    {{66, 135, 151}, 3, {5575}, {5591}, 1},
    {{46, 73, 74, 98, 137, 142, 145}, 7, {5592}, {5604}, 1},
    {{60, 115, 138, 175}, 4, {5605}, {5620}, 1},
    {{32, 87, 125}, 3, {5621}, {5637}, 1},
    {{130, 131}, 2, {5638}, {5655}, 1},
    {{150}, 1, {5656}, {5674}, 1},
    {{124, 126, 182}, 3, {5675}, {5691}, 1},
    {{70, 118, 148, 166}, 4, {5692}, {5709}, 1},
    {{29, 96, 153, 154}, 4, {5710}, {5725}, 1},
    {{16, 58, 78}, 3, {5726}, {5742}, 1},
    {{90, 107, 147, 176}, 4, {5743, 5779}, {5758, 5779}, 2},
    {{}, 0, {5759}, {5778}, 1},
};
// Group III ends with ids that do not run in order.
constexpr uint16_t kColaGrupoIII[] = {5540, 5541, 5544, 5542, 5545, 5543};

constexpr int32_t kLiga3AValores[CLiga3A::kNumValores] = {33, 45, 59, 153, 159};

// The rows are expanded during compilation, so one that ran past its 22 slots would be a compile
// error, not a stray write. Slots after the last club stay 0.
struct CTablaLiga3A {
    uint16_t m_an[CLiga3A::kNumGrupos][CLiga3A::kMaxEquiposGrupo] = {};
    constexpr CTablaLiga3A()
    {
        for (int g = 0; g < CLiga3A::kNumGrupos; ++g) {
            const CFilaLiga3A& f = kFilasLiga3A[g];
            int k = 0;
            for (int i = 0; i < f.m_nSueltos; ++i)
                m_an[g][k++] = f.m_anSueltos[i];
            for (int t = 0; t < f.m_nTramos; ++t)
                for (int id = f.m_anDesde[t]; id <= f.m_anHasta[t]; ++id)
                    m_an[g][k++] = static_cast<uint16_t>(id);
            if (g == 2)
                for (uint16_t id : kColaGrupoIII)
                    m_an[g][k++] = id;
        }
    }
};
constexpr CTablaLiga3A kTablaLiga3A;

}  // namespace

const uint16_t (*CLiga3A::EquiposDefecto())[CLiga3A::kMaxEquiposGrupo]
{
    return kTablaLiga3A.m_an;
}

CLiga3A::CLiga3A() : CLigaGruposEsp(kId, kFechas, kNumFechas, kNumGrupos, kNumGrupos, 10, 50, 48)
{
    Iniciar(0);
}

void CLiga3A::Iniciar(uint16_t numeroFichero)
{
    LiberarTemporada();
    m_nNumeroFichero = numeroFichero;
    PonerEquipos(kTamGrupos, kTablaLiga3A.m_an);
    for (int i = 0; i < kNumValores; ++i) {
        m_anValores[i] = static_cast<uint16_t>(kLiga3AValores[i]);
        m_anCeros[i] = 0;
    }
    m_aFechas.SetSize(kNumFechas);
    for (int j = 0; j < kNumFechas; ++j)
        m_aFechas[j] = kFechas[j];
    for (int g = 0; g < kNumGrupos; ++g)
        Grupo(g)->PonerFechas(m_aFechas.GetDatos(), m_aFechas.GetNum());
}

bool CLiga3A::PonerEquipos(const uint16_t* tamanos, const uint16_t (*filas)[kMaxEquiposGrupo])
{
    if (!tamanos || !filas)
        return false;
    // The flag stays down until every group has accepted its clubs, so a refusal halfway leaves
    // the division marked as without teams, although the groups before the refused one already
    // hold their new clubs.
    m_bEquiposPuestos = false;
    for (int g = 0; g < kNumGrupos; ++g) {
        if (tamanos[g] < 2 || tamanos[g] > kMaxEquiposGrupo || !PonerEquiposDeGrupo(g, tamanos[g], filas[g]))
            return false;
        m_anTamGrupos[g] = tamanos[g];
    }
    if (m_aPartidosAscenso.GetNum() != m_nGruposAscenso * kPartidosAscenso)
        PrepararAscenso();
    m_bEquiposPuestos = true;
    return true;
}

// ---- Promotion ----

void CLiga3A::RepartirGruposAscenso(const int bloque[4], const uint16_t (*primeros)[4])
{
    // Promotion group bloque[i] takes place (i + j) % 4 of league group bloque[j]. In the block 0,
    // 1, 6, 7, promotion group 0 gets the first of 0, second of 1, third of 6 and fourth of 7;
    // promotion group 1 gets the second of 0, third of 1, fourth of 6 and first of 7.
    for (int i = 0; i < 4; ++i) {
        // A filled first slot means the group is already formed. This ends the row of four 11s
        // after its first turn, which has given promotion group 11 the top four of league group 11
        // in order.
        if (EquipoAscenso(bloque[i], 0))
            return;
        uint16_t ids[4];
        for (int j = 0; j < 4; ++j)
            ids[j] = primeros[bloque[j]][(i + j) % 4];
        PonerGrupoAscenso(bloque[i], ids);
    }
}

void CLiga3A::FormarAscenso()
{
    uint16_t primeros[kNumGrupos][4] = {};
    for (int g = 0; g < kNumGrupos; ++g) {
        CGrupoLigaEsp* grupo = Grupo(g);
        CLista<uint16_t> orden(grupo->GetNumEquipos());
        ClasificacionGrupo(orden.GetDatos(), grupo->NumJornadas() - 1, g);
        // A group may have as few as two clubs; the places it cannot supply stay 0.
        for (int k = 0; k < 4 && k < orden.GetNum(); ++k)
            primeros[g][k] = orden[k];
    }
    // RepartirGruposAscenso passes over groups whose first slot is filled, so ids from an earlier
    // round must be cleared or they would stay.
    for (uint16_t& t : m_aGruposAscenso)
        t = 0;
    for (const int* bloque : kBloquesAscenso)
        RepartirGruposAscenso(bloque, primeros);
    GenerarCalendariosAscenso();
    m_bAscensoFormado = true;
}

void CLiga3A::DecidirAscendidos()
{
    auto* segunda = dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2));
    CCompeticion* segundaB = Entorno::Competicion(IdComp::kLiga2B);
    auto* liga2B = dynamic_cast<CLigaGruposEsp*>(segundaB);
    // Which parent clubs block a reserve side depends on who leaves the divisions above, so
    // nothing is chosen until both are settled. A second division B that is not a CLigaGruposEsp
    // is not asked whether it has finished.
    if (!segunda || !segundaB || !segunda->PlazasDecididas() || (liga2B && !liga2B->TemporadaDecidida()))
        return;
    CListaIdsEquipo bajanSegunda, subenSegundaB;
    segunda->GetDescendidos(bajanSegunda);
    segundaB->GetAscendidos(subenSegundaB);
    const int entrantes = segundaB->GetNumEquipos();
    // A candidate is turned down when it is affiliated with a club coming down from the second
    // division, or with a club now in the second division B that is not in its promoted list. A
    // parent club that goes up therefore does not hold its reserve side back.
    auto rechazado = [&](uint16_t candidato) {
        for (uint16_t t : bajanSegunda)
            if (t && Entorno::SonAfiliados(t, candidato))
                return true;
        for (int k = 0; k < entrantes; ++k) {
            const uint16_t t = segundaB->GetEquipo(k);
            if (t && subenSegundaB.Buscar(t) < 0 && Entorno::SonAfiliados(t, candidato))
                return true;
        }
        return false;
    };
    for (int p = 0; p < m_nGruposAscenso; ++p)
        m_aAscendidos[p] = ElegirAscendido(p, rechazado);
}

bool CLiga3A::TemporadaDecidida() const
{
    return TodosAscendidosDecididos();
}

bool CLiga3A::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    bool jornada = false;
    if (!ProcesarLigaHastaAscenso(fecha, preparar, jornada))
        return jornada;
    if (ProcesarAscenso(fecha, preparar))
        return true;
    // Ascendido(0) doubles as the mark that the choice was made. While it is 0, the choice is
    // tried again on each date that gets this far from the last promotion matchday on, since the
    // divisions above may be settled later.
    if (!Ascendido(0) && !(fecha < FechaAscenso(kJornadasAscenso - 1)))
        DecidirAscendidos();
    return false;
}

bool CLiga3A::TerminadaEn(const CNXDate& fecha)
{
    // The base class's answer is necessary but not enough, because the season change needs the
    // promoted clubs. A last promotion matchday that still has the default date also lets the
    // division close.
    if (!CCompeticion::TerminadaEn(fecha))
        return false;
    // Without the divisions above as full classes nothing can be settled.
    return TemporadaDecidida() || !dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2)) ||
           !dynamic_cast<CLigaGruposEsp*>(Entorno::Competicion(IdComp::kLiga2B)) || FechaAscenso(kJornadasAscenso - 1) == CNXDate();
}

void CLiga3A::GetAscendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    for (int p = 0; p < m_nGruposAscenso; ++p)
        lista.Anadir(Ascendido(p));
}

// ---- Names and texts ----

char* CLiga3A::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    if (grupo < 0 || grupo >= kNumGrupos)
        return nullptr;
    return CopiarNombre(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, grupo), buffer, tam);
}

char* CLiga3A::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    // The group number is only checked for range. The text depends on the date alone, as the
    // groups are given the same list of matchday dates.
    if (grupo < 0 || grupo >= kNumGrupos || !buffer || tam <= 0)
        return nullptr;
    if (char* texto = DescribirFechaLigaAscenso(fecha, buffer, tam))
        return texto;
    return nullptr;
}

bool CLiga3A::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!equipo)
        return false;
    if (CCompeticionGrupos::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    CPartido* partido = PartidoAscensoDe(fecha, equipo);
    // The caption is copied before pPartido is assigned, so when CopiarNombre fails the caller's
    // pointer is left as it was. A null texto skips the caption and the match is still found.
    if (!partido || (texto && tam > 0 && !CopiarNombre(tx_comp::TX_ASCENSO, texto, tam)))
        return false;
    pPartido = partido;
    return true;
}

const char* CLiga3A::GetTextoLimitePlantilla()
{
    return tx_comp_es::TEXTO_ERROR_EXTRANJERO_3D;
}

const char* CLiga3A::GetTextoNivel(int nivel)
{
    // Levels are clamped instead of refused: -3 gives the text of 0 and 25 that of 19.
    return CLigaEsp::TextoPosicion(nivel < 0 ? 0 : (nivel > 19 ? 19 : nivel));
}

// ---- Update file and saved record ----

bool CLiga3A::LeerActualizacion()
{
    bool leido = false;
    if (LeerFicheroActualizacion("LIG3", leido))
        return leido;
    if (!m_bEquiposPuestos)
        return false;
    PonerFechasTemporada();
    return GenerarCalendarios();
}

bool CLiga3A::EscribirActualizacion()
{
    return EscribirActualizacionGrupos("LIG3");
}

// The order of the r.Campo calls is the layout of the record, in both directions; moving one makes
// records already saved unreadable.
template <class Paso>
void CLiga3A::Campos(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    // The largest group's room, each group's count and the words derived from it (its matches a
    // half, twice; a matchday; its matchdays): written from the groups; read, checked.
    uint16_t mayor = static_cast<uint16_t>(kMaxEquiposGrupo);
    uint16_t cuentas[kNumGrupos] = {}, vuelta1[kNumGrupos] = {}, vuelta2[kNumGrupos] = {},
             porJornada[kNumGrupos] = {}, jornadas[kNumGrupos] = {};
    if constexpr (!kLee)
        for (int g = 0; g < kNumGrupos; ++g) {
            cuentas[g] = static_cast<uint16_t>(Grupo(g)->GetNumEquipos());
            vuelta1[g] = vuelta2[g] = Grupo(g)->PartidosPorVuelta();
            porJornada[g] = static_cast<uint16_t>(Grupo(g)->PartidosPorJornadaLiga());
            jornadas[g] = static_cast<uint16_t>(Grupo(g)->NumJornadas());
        }
    r.Campo(mayor);
    for (uint16_t* tabla : {cuentas, vuelta1, vuelta2, porJornada, jornadas})
        for (int g = 0; g < kNumGrupos; ++g)
            r.Campo(tabla[g]);
    if constexpr (kLee) {
        // Every count must be one the groups can hold and agree with its derived words.
        if (mayor < 2 || mayor > CGrupoLigaEsp::kMaxEquipos)
            throw 1;
        int32_t total = 0, partidos = 0;
        for (int g = 0; g < kNumGrupos; ++g) {
            const uint16_t n = cuentas[g];
            // An odd group counts as one club more for its matchdays, because one club rests on
            // each. With 19 clubs, par is 20 and a matchday has 19 / 2 = 9 matches.
            const uint16_t par = static_cast<uint16_t>(n + (n & 1));
            if (n < 2 || n > mayor || vuelta1[g] != NumPartidosVuelta(n) || vuelta2[g] != vuelta1[g] ||
                porJornada[g] != n / 2 || jornadas[g] != ::NumJornadas(par))
                throw 1;
            total += n;
            partidos += porJornada[g] * jornadas[g];
        }
        const int32_t fechas = ::NumJornadas(static_cast<uint16_t>(mayor + (mayor & 1)));
        // A lower bound, in bytes, of what must still follow, so that a record cut short is
        // refused before the groups are resized. For 342 clubs the first term is 2052; the
        // promotion tables need 17 * 34 * 8 = 4624, one byte for each match slot.
        const int32_t minimo = 6 * total + partidos + 4 * fechas + 2 * 2 * kNumGrupos + 1 + 8 * kNumGrupos +
                               kNumGrupos * kJornadasTablaAscenso * kPartidosTablaAscenso;
        if (r.Flujo().GetSize() - r.Flujo().GetPosition() < minimo)
            throw 1;
        m_bEquiposPuestos = false;
        for (int g = 0; g < kNumGrupos; ++g)
            Grupo(g)->AjustarGrupo(cuentas[g]);
        m_aFechas.SetSize(fechas);
        PrepararAscenso();
    }
    CamposLiga(r);
    r.Campo(m_anTamGrupos);
    CamposAscenso(r, kJornadasTablaAscenso, kPartidosTablaAscenso);
    r.Campo(m_anValores);
    r.Campo(m_anCeros);
}

// A virtual function cannot be a template, so these two overloads pick the direction and
// instantiate Campos for it.
void CLiga3A::CamposTrasCabecera(CEscrituraCompeticion r) { Campos(r); }
void CLiga3A::CamposTrasCabecera(CLecturaCompeticion r) { Campos(r); }

bool CLiga3A::Guardar(CNXOutputStream& f)
{
    if (NumFechasLiga() == 0 || !Grupo(0)->HayDatos())
        return false;
    return GuardarDivision(f, kEtiqueta);
}

bool CLiga3A::Cargar(CNXInputStream& f)
{
    return CargarDivision(f, kEtiqueta);
}

// ---- Season change ----

bool CLiga3A::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The first pass only fills the hand-over record. It needs the final standings here and the
    // relegated clubs of the second division B, so it must run before either division is rebuilt.
    const auto dar = [&](CCambioLiga3A& r) {
        CCompeticion* segundaB = Entorno::Competicion(IdComp::kLiga2B);
        if (!segundaB || !m_bEquiposPuestos)
            return false;
        OrdenFinalGrupos(r.m_anGrupos);
        CListaIdsEquipo suben, bajanArriba;
        GetAscendidos(suben);
        segundaB->GetDescendidos(bajanArriba);
        IntercambiarEnGrupos(r.m_anGrupos, suben, bajanArriba, kNumGrupos);
        return true;
    };
    // The second pass rebuilds each group at its old size from the record. The sizes are copied
    // first because PonerEquipos writes m_anTamGrupos while it reads the sizes passed to it.
    const auto tomar = [&](CCambioLiga3A& r) {
        uint16_t tamanos[kNumGrupos];
        for (int g = 0; g < kNumGrupos; ++g)
            tamanos[g] = m_anTamGrupos[g];
        LiberarTemporada();
        m_nNumeroFichero = 0;
        const bool hecho = PonerEquipos(tamanos, r.m_anGrupos);
        if (hecho) {
            PonerFechasTemporada();
            GenerarCalendarios();
        }
        return hecho;
    };
    return FinTemporada::DosPasadas<CCambioLiga3A>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
