// CListaAvisos and the office queues.
#include "club/listaavisos.h"

#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/formato.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_cnxaviso.h"
#include "texts/tx_empleados.h"

namespace {

// Null both when no template table is loaded and when Buscar finds none, so callers test the one
// pointer for either case.
const CPlantillaAviso* Plantilla(uint32_t tipo)
{
    return CContextoJuego::m_pPlantillasAvisos ? CContextoJuego::m_pPlantillasAvisos->Buscar(tipo) : nullptr;
}

}  // namespace

int CListaAvisos::BuscarPrimero(uint32_t tipo) const
{
    // The binary search relies on the list being sorted by type. It stops at the first type not
    // below the wanted one, which may be a higher type or the end, hence the second test.
    const int bajo = PrimeroQueCumple(m_nNum, [&](int i) { return m_pDatos[i].m_nTipo >= tipo; });
    return (bajo < m_nNum && m_pDatos[bajo].m_nTipo == tipo) ? bajo : -1;
}

CNXAviso& CListaAvisos::InsertarEn(int i)
{
    Insert(i, CNXAviso());
    return m_pDatos[i];
}

// Finds the first position whose type is not below the new one, so the newest notice leads its
// type. With types 3, 5, 5, a new 5 goes in at index 1 and a new 4 does too.
void CListaAvisos::Anadir(const CNXAviso& aviso)
{
    int sitio = 0, alto = m_nNum;
    while (sitio < alto) {
        const int medio = (sitio + alto) / 2;
        if (m_pDatos[medio].m_nTipo < aviso.m_nTipo)
            sitio = medio + 1;
        else
            alto = medio;
    }
    // Equal types are adjacent, so the duplicate scan can stop at the first different type.
    for (int i = sitio; i < m_nNum && m_pDatos[i].m_nTipo == aviso.m_nTipo; ++i)
        if (m_pDatos[i] == aviso)
            return;
    // The variant is drawn on a copy, leaving the caller's notice unchanged. The copy also
    // precedes the insertion, which may move the elements if the argument refers into this list.
    CNXAviso copia(aviso);
    if (copia.m_nVariante == 0) {
        const CPlantillaAviso* p = Plantilla(copia.m_nTipo);
        const int n = p ? p->m_aVariantes.GetNum() : 0;
        copia.m_nVariante = n > 0 ? Azar(static_cast<uint32_t>(n)) + 1 : 1;
    }
    InsertarEn(sitio) = std::move(copia);
}

// Compacts in one pass: kept notices move down over removed ones in their old order, so the sort
// by type survives. With A, B, C and B matching, C moves to index 1 and the size becomes 2.
template <class Condicion>
void CListaAvisos::BorrarSi(Condicion condicion)
{
    int destino = 0;
    for (int i = 0; i < m_nNum; ++i) {
        if (condicion(m_pDatos[i]))
            continue;
        // Until something has been removed both indices agree, and the test avoids moving a notice
        // onto itself.
        if (destino != i)
            m_pDatos[destino] = std::move(m_pDatos[i]);
        ++destino;
    }
    SetSize(destino);
}

void CListaAvisos::Borrar(const CNXAviso& aviso)
{
    const CNXAviso modelo(aviso);  // the notice may live in this list
    BorrarSi([&](const CNXAviso& a) { return a.m_nTipo == modelo.m_nTipo && a == modelo; });
}

void CListaAvisos::BorrarTipo(uint32_t tipo)
{
    BorrarSi([&](const CNXAviso& a) { return a.m_nTipo == tipo; });
}

void CListaAvisos::Quitar(uint32_t tipo, uint32_t jugador)
{
    BorrarSi([&](const CNXAviso& a) { return a.m_nTipo == tipo && a.m_nJugador == jugador; });
}

void CListaAvisos::QuitarJugador(uint32_t jugador)
{
    BorrarSi([&](const CNXAviso& a) { return a.m_nJugador == jugador; });
}

void CListaAvisos::QuitarJugadorEquipo(uint32_t jugador, uint32_t equipo)
{
    BorrarSi([&](const CNXAviso& a) { return a.m_nJugador == jugador && a.m_nEquipo == equipo; });
}

int CListaAvisos::Contar(int minimo, int maximo) const
{
    int n = 0;
    // A notice whose type has no template belongs to no category and is not counted.
    for (const CNXAviso& a : *this)
        if (const CPlantillaAviso* p = Plantilla(a.m_nTipo))
            if (p->m_nCategoria >= minimo && p->m_nCategoria <= maximo)
                ++n;
    return n;
}

// The view holds pointers into this list, so it must be rebuilt after notices are added or
// removed.
void CListaAvisos::Filtrar(int minimo, int maximo, CListaRefAvisos& salida)
{
    salida.RemoveAll();
    for (CNXAviso& a : *this) {
        const CPlantillaAviso* p = Plantilla(a.m_nTipo);
        if (!p || p->m_nCategoria < minimo || p->m_nCategoria > maximo)
            continue;
        CRefAviso ref;
        ref.m_nPrioridad = p->m_nPrioridad;
        ref.m_pAviso = &a;
        // Insertion by binary search over the sorted prefix: an element not
        // above its predecessor stays; otherwise it goes before the first of
        // the prefix that it is not below (just before an equal priority).
        const int n = salida.GetNum();
        // With priorities 5, 3 in the view, a new 3 is appended after its equal, while a new 5
        // fails this test and goes to index 0, ahead of the older 5.
        if (n == 0 || ref.m_nPrioridad <= salida[n - 1].m_nPrioridad) {
            salida.Anadir(ref);
            continue;
        }
        salida.Insert(PrimeroQueCumple(n, [&](int i) { return salida[i].m_nPrioridad <= ref.m_nPrioridad; }), ref);
    }
}

void CListaAvisos::MasImportantes(int clase, CListaPunterosAviso& salida)
{
    salida.RemoveAll();
    int mejor = -1;
    for (CNXAviso& a : *this) {
        const CPlantillaAviso* p = Plantilla(a.m_nTipo);
        if (!p || p->m_nClase != clase)
            continue;
        // A higher priority discards what was gathered so far; equal ones accumulate in list
        // order. Priorities 2, 4, 4, 3 leave the two notices of 4.
        if (p->m_nPrioridad > mejor) {
            salida.RemoveAll();
            mejor = p->m_nPrioridad;
            salida.Anadir(&a);
        } else if (p->m_nPrioridad == mejor) {
            salida.Anadir(&a);
        }
    }
}

bool CListaAvisos::Leer(CNXInputStream& f)
{
    uint32_t n = 0;
    if (f.Read(n) != 4) {
        RemoveAll();
        return false;
    }
    // A notice takes at least 24 bytes: a count beyond the data is damage.
    if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 24) {
        RemoveAll();
        return false;
    }
    SetSize(static_cast<int>(n));
    for (int i = 0; i < m_nNum; ++i) {
        // The order is checked while reading because the searches by type depend on it; equal
        // neighbours are accepted. Any failure empties the list, so no half-read content remains.
        if (!m_pDatos[i].Leer(f) || (i > 0 && m_pDatos[i].m_nTipo < m_pDatos[i - 1].m_nTipo)) {
            RemoveAll();
            return false;
        }
    }
    return !f.HasError();
}

void CListaAvisos::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(static_cast<uint32_t>(m_nNum));
    for (const CNXAviso& a : *this)
        a.Escribir(f);
}

namespace {

// A type without a template is assigned to queue 0.
int ColaDeTipo(uint32_t tipo)
{
    const CPlantillaAviso* p = Plantilla(tipo);
    return p ? p->m_nCola : 0;
}

}  // namespace

void CColasAvisos::BorrarAvisoColas(const CNXAviso& aviso)
{
    // The argument may live in one of these queues. The first removal could destroy it before the
    // assistant's queue is searched, so both removals use this copy.
    const CNXAviso modelo(aviso);
    const int cola = ColaDeTipo(modelo.m_nTipo);
    // The range test keeps the template's number from indexing outside the array, and the
    // assistant's queue is left to the unconditional call below, so it is searched once.
    if (cola != kColaAsistente && cola >= 0 && cola < kNumColas)
        m_aColas[cola].Borrar(modelo);
    m_aColas[kColaAsistente].Borrar(modelo);
}

void CColasAvisos::QuitarTipoColas(uint32_t tipo)
{
    const int cola = ColaDeTipo(tipo);
    if (cola != kColaAsistente && cola >= 0 && cola < kNumColas)
        m_aColas[cola].BorrarTipo(tipo);
    m_aColas[kColaAsistente].BorrarTipo(tipo);
}

// Searches all nine queues, without going through the template's queue number as QuitarTipoColas
// does.
void CColasAvisos::QuitarAvisoColas(uint32_t tipo, uint32_t jugador)
{
    for (CListaAvisos& cola : m_aColas)
        cola.Quitar(tipo, jugador);
}

void CColasAvisos::QuitarJugadorColas(uint32_t jugador)
{
    for (CListaAvisos& cola : m_aColas)
        cola.QuitarJugador(jugador);
}

void CColasAvisos::QuitarJugadorEquipoColas(uint32_t jugador, uint32_t equipo)
{
    for (CListaAvisos& cola : m_aColas)
        cola.QuitarJugadorEquipo(jugador, equipo);
}

// Merges the best of each queue into the best overall. Queues whose best are 3, 5 and 5 give the
// notices of the last two, in queue order. The result points into the queues and lasts only while
// they are unchanged.
void CColasAvisos::MasImportantesColas(int clase, CListaPunterosAviso& salida)
{
    salida.RemoveAll();
    int mejor = -1;
    CListaPunterosAviso cola;
    for (CListaAvisos& lista : m_aColas) {
        lista.MasImportantes(clase, cola);
        if (cola.IsEmpty())
            continue;
        // MasImportantes returns notices of a single priority, so the first one speaks for the
        // whole group.
        const CPlantillaAviso* plantilla = Plantilla(cola[0]->m_nTipo);
        const int p = plantilla ? plantilla->m_nPrioridad : 0;
        if (p > mejor) {
            // Assignment drops the lower-priority groups collected from earlier queues.
            salida = cola;
            mejor = p;
        } else if (p == mejor) {
            salida.Append(cola.GetDatos(), cola.GetNum());
        }
    }
}

void CColasAvisos::VaciarColasAvisos()
{
    for (CListaAvisos& cola : m_aColas)
        cola.RemoveAll();
}

int CColasAvisos::ContarAvisos() const
{
    int n = 0;
    for (const CListaAvisos& cola : m_aColas)
        n += cola.GetNum();
    return n;
}

bool CColasAvisos::LeerColasAvisos(CNXInputStream& f)
{
    for (CListaAvisos& cola : m_aColas)
        cola.Leer(f);
    return !f.HasError();
}

// The lists go out in index order with no queue number between them, so the order here must stay
// the same as in LeerColasAvisos.
void CColasAvisos::EscribirColasAvisos(CNXOutputStream& f) const
{
    for (const CListaAvisos& cola : m_aColas)
        cola.Escribir(f);
}

const char* NombreRemitenteAviso(int cola)
{
    // The case numbers are the indices of m_aColas, and 8 matches kColaAsistente. Renumbering a
    // queue means changing both.
    switch (cola) {
    case 0: return tx_cnxaviso::TX_2ENTRENADORES;
    case 1: return tx_empleados::TX_JEFE_MEDICO;
    case 2: return tx_empleados::TX_PSICOLOGO;
    case 3: return tx_MIXED::TX_DIRECTIVA;
    case 4: return tx_empleados::TX_SECRETARIO_TECNICO;
    case 5: return tx_empleados::TX_ENTRENADOR_JUVENILES;
    case 6: return tx_empleados::TX_OJEADOR;
    case 7: return tx_empleados::TX_JARDINERO;
    case 8: return tx_cnxaviso::TX_ASISTENTE;
    default: return "";
    }
}

int CalcularNivelDificultad(bool opcion0, bool opcion18, bool opcion10, bool opcion5)
{
    // Works in tens plus one and drops the remainder at the end. No automatic option with
    // affiliates on gives 101, so 10; opcion0, opcion10 and opcion18 on with opcion5 off gives 61
    // - 10 - 10 = 41, so 4.
    int base = 101;
    if (opcion0 && opcion10)
        base = 61;
    else if (opcion0 || opcion10)
        base = 81;
    if (opcion18)
        base -= 10;
    // This option counts the other way round: the figure falls when it is off.
    if (!opcion5)
        base -= 10;
    return base / 10;
}
