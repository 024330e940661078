// A human manager's record: creation, copies, confidences, history, job
// offers and the stream form.
#include "core/manager.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {

// Manages a record that owns its seasons, job offers and two statistics records, but refers to its
// team by id and to its coach by a pointer it shares. Copies duplicate the owned objects and moves
// hand them over; both pass the other values through CopiarValores. The stream form has a full and
// a basic layout, and the overloads without a flag ask the installed classifier which one applies.
// Reading fills a scratch record, replaces this one once everything has been read, and then brings
// the coach into line with the stream.
bool (*g_pEsListaBasica)(const void* clase) = nullptr;

// Every value of a record that is not an owned list or record: what a copy and a move both take.
void CopiarValores(CManager& m, const CManager& otro) noexcept
{
    std::memcpy(m.m_szNombre, otro.m_szNombre, sizeof m.m_szNombre);
    std::memcpy(m.m_aBytes, otro.m_aBytes, sizeof m.m_aBytes);
    m.m_nEquipo = otro.m_nEquipo;
    m.m_nPrestigio = otro.m_nPrestigio;
    m.m_nConfianzaDirectiva = otro.m_nConfianzaDirectiva;
    m.m_nConfianzaPublico = otro.m_nConfianzaPublico;
    m.m_nConfianzaTercera = otro.m_nConfianzaTercera;
    m.m_bFlag = otro.m_bFlag;
    m.m_fCompras = otro.m_fCompras;
    m.m_fVentas = otro.m_fVentas;
    m.m_nRegion = otro.m_nRegion;
    m.m_nPaisMapa = otro.m_nPaisMapa;
    // Just the pointer: both records then refer to the same coach, and Liberar deletes him for
    // neither.
    m.m_pEntrenador = otro.m_pEntrenador;
    m.m_pReservado = otro.m_pReservado;
    std::memcpy(m.m_szTexto, otro.m_szTexto, sizeof m.m_szTexto);
    m.m_nPostura = otro.m_nPostura;
    m.m_nJugadorOnline = otro.m_nJugadorOnline;
}

template <class T>
void VaciarPunteros(CLista<T*>& lista)
{
    for (T* p : lista)
        delete p;
    lista.RemoveAll();
}

template <class T>
void CopiarPunteros(CLista<T*>& destino, const CLista<T*>& origen)
{
    // The copy is built apart, so a failed element copy frees the part already made and leaves the
    // destination as it was. Null entries stay null, which keeps the indices equal.
    CLista<T*> copia;
    try {
        for (const T* p : origen)
            copia.Anadir(p ? NuevoObjeto<T>(*p) : nullptr);
    } catch (...) {
        VaciarPunteros(copia);
        throw;
    }
    VaciarPunteros(destino);
    destino = std::move(copia);
}

// Takes 64 bits so that callers can add before clamping without overflow: 95 + 10 comes in as 105
// and gives 100, 5 - 20 as -15 and gives 0.
int32_t Acotar100(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 100));
}

// False, meaning the full layout, unless an online game is on, its class is set and an installed
// classifier accepts that class.
bool EsListaBasicaActual()
{
    const void* clase = CContextoJuego::m_pClaseOnlineActual;
    return CContextoJuego::m_bPartidaOnline && clase && g_pEsListaBasica && g_pEsListaBasica(clase);
}

// Takes the coach out of the coach table's created coaches (the only ones a
// manager's record may delete); false when he is not one of them.
bool QuitarEntrenadorCreado(const CEntrenador* e)
{
    CListaEntrenadores* lista = CContextoJuego::m_pListaEntrenadores;
    if (!lista || !e)
        return false;
    for (int i = 0; i < lista->m_aCreados.GetNum(); ++i)
        if (lista->m_aCreados[i] == e) {
            // Takes him off the list without deleting him; that is left to the caller.
            lista->m_aCreados.RemoveAt(i);
            return true;
        }
    return false;
}

}  // namespace

CManager::CManager()
{
    Iniciar();
}

CManager::CManager(const CManager& otro)
{
    CopiarDe(otro);
}

CManager::CManager(CManager&& otro) noexcept
{
    MoverDe(otro);
}

CManager& CManager::operator=(const CManager& otro)
{
    if (this != &otro) {
        // Copied first: if this throws, the record has lost nothing. After MoverDe the temporary
        // has no statistics records left to delete.
        CManager copia(otro);
        Liberar();
        MoverDe(copia);
    }
    return *this;
}

CManager& CManager::operator=(CManager&& otro) noexcept
{
    if (this != &otro) {
        // Must precede MoverDe, which overwrites the record pointers without deleting what they
        // held.
        Liberar();
        MoverDe(otro);
    }
    return *this;
}

CManager::~CManager()
{
    Liberar();
}

void CManager::CopiarDe(const CManager& otro)
{
    CopiarValores(*this, otro);
    try {
        CopiarPunteros(m_aTemporadas, otro.m_aTemporadas);
        CopiarPunteros(m_aOfertas, otro.m_aOfertas);
        for (int i = 0; i < 2; ++i)
            if (otro.m_apRecords[i])
                m_apRecords[i] = NuevoObjeto<CEstadisticasManager>(*otro.m_apRecords[i]);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what was copied
        // so far is freed here.
        Liberar();
        throw;
    }
}

void CManager::MoverDe(CManager& otro) noexcept
{
    CopiarValores(*this, otro);
    m_aTemporadas = std::move(otro.m_aTemporadas);
    m_aOfertas = std::move(otro.m_aOfertas);
    for (int i = 0; i < 2; ++i) {
        m_apRecords[i] = otro.m_apRecords[i];
        // Without this both destructors would delete the same record. Escribir copes with the null
        // left behind by writing an empty record.
        otro.m_apRecords[i] = nullptr;
    }
}

void CManager::Iniciar()
{
    VaciarPunteros(m_aTemporadas);
    VaciarPunteros(m_aOfertas);
    std::memset(m_szNombre, 0, sizeof m_szNombre);
    m_aBytes[0] = m_aBytes[1] = 0;
    m_nEquipo = kSinEquipo;
    m_nPrestigio = 0;
    m_nConfianzaDirectiva = 50;
    m_nConfianzaPublico = 50;
    m_nConfianzaTercera = 50;
    m_bFlag = 0;
    m_fCompras = 0.0f;
    m_fVentas = 0.0f;
    m_nRegion = 0;
    m_nPaisMapa = kPaisMapaInicial;
    m_pEntrenador = nullptr;
    m_nPostura = kPosturaInicial;
    m_nJugadorOnline = 0;
    // Reuses the records that exist and creates the missing ones, so both slots are filled
    // afterwards; Leer counts on that in its scratch record.
    for (CEstadisticasManager*& r : m_apRecords) {
        if (!r)
            r = NuevoObjeto<CEstadisticasManager>();
        r->Iniciar();
    }
}

void CManager::Liberar()
{
    for (CTemporadaManager* t : m_aTemporadas)
        if (t)
            t->Limpiar();
    VaciarPunteros(m_aTemporadas);
    for (CEstadisticasManager*& r : m_apRecords) {
        delete r;
        // Nulled so that a second Liberar, or the destructor after it, does not delete the record
        // again.
        r = nullptr;
    }
    VaciarPunteros(m_aOfertas);
}

CEquipo* CManager::GetEquipo() const
{
    if (!TieneEquipo() || !CContextoJuego::m_pListaEquipos)
        return nullptr;
    return CContextoJuego::m_pListaEquipos->GetEquipo(m_nEquipo);
}

void CManager::AjustarConfianzaDirectiva(int32_t delta)
{
    m_nConfianzaDirectiva = Acotar100(static_cast<int64_t>(m_nConfianzaDirectiva) + delta);
}

void CManager::AjustarConfianzaPublico(int32_t delta)
{
    m_nConfianzaPublico = Acotar100(static_cast<int64_t>(m_nConfianzaPublico) + delta);
}

// On false, `temporada` is left untouched.
bool CManager::GetTemporada(int i, CTemporadaManager& temporada) const
{
    if (i < 0 || i >= m_aTemporadas.GetNum() || !m_aTemporadas[i])
        return false;
    temporada = *m_aTemporadas[i];
    return true;
}

// The list keeps ownership, so the pointer is good only until that offer is removed or the record
// is assigned to or destroyed.
COfertaTrabajo* CManager::GetOferta(int i) const
{
    return i >= 0 && i < m_aOfertas.GetNum() ? m_aOfertas[i] : nullptr;
}

bool CManager::AnadirOfertaTrabajo(uint32_t equipo)
{
    if (m_aOfertas.GetNum() >= kMaxOfertas)
        return false;
    // A missing team table, an id above 65,535 and an id the table does not find all end as null,
    // and no offer is added.
    CEquipo* club = CContextoJuego::m_pListaEquipos && equipo <= 0xFFFF ? CContextoJuego::m_pListaEquipos->GetEquipo(equipo)
                                                                        : nullptr;
    if (!club)
        return false;
    return AnadirOfertaTrabajo(COfertaTrabajo::Nueva(club, COfertaTrabajo::kDeliberando));
}

bool CManager::AnadirOfertaTrabajo(const COfertaTrabajo& oferta)
{
    if (m_aOfertas.GetNum() >= kMaxOfertas)
        return false;
    COfertaTrabajo* nueva = NuevoObjeto<COfertaTrabajo>(oferta);
    AnadirPropio(m_aOfertas, nueva);
    return true;
}

void CManager::QuitarOfertaTrabajo(int i)
{
    if (i < 0 || i >= m_aOfertas.GetNum())
        return;
    // Deleted before RemoveAt drops the pointer to it; the offers after it then move down one
    // index.
    delete m_aOfertas[i];
    m_aOfertas.RemoveAt(i);
}

void CManager::VaciarOfertas()
{
    VaciarPunteros(m_aOfertas);
}

// One classifier serves all managers; passing null makes the automatic choice the full layout.
void CManager::InstalarClasificadorListaBasica(bool (*esListaBasica)(const void* clase))
{
    g_pEsListaBasica = esListaBasica;
}

bool CManager::Escribir(CNXOutputStream& f) const
{
    return Escribir(f, EsListaBasicaActual());
}

bool CManager::Leer(CNXInputStream& f)
{
    return Leer(f, EsListaBasicaActual());
}

bool CManager::Escribir(CNXOutputStream& f, bool listaBasica) const
{
    if (!f.IsOpen())
        return false;
    // Where the stream is put back when a write fails with a thrown int.
    const int32_t inicio = f.GetPosition();
    try {
        // A local copy with a forced terminator, so a name that fills the whole buffer still ends.
        char nombre[kTamNombre];
        std::memcpy(nombre, m_szNombre, sizeof nombre);
        nombre[kTamNombre - 1] = '\0';
        f.EncodeOrThrow(nombre);
        f.WriteOrThrow(m_aBytes[0]);
        f.WriteOrThrow(m_aBytes[1]);
        f.WriteOrThrow(m_nEquipo);
        f.WriteOrThrow(m_nPrestigio);
        f.WriteOrThrow(m_nConfianzaDirectiva);
        f.WriteOrThrow(m_nConfianzaPublico);
        f.WriteOrThrow(m_nConfianzaTercera);
        f.WriteOrThrow(static_cast<uint8_t>(m_bFlag ? 1 : 0));
        if (!listaBasica) {
            // Null seasons are neither counted nor written, so the count matches what follows:
            // three slots with one null give 2 and then two seasons.
            uint16_t n = 0;
            for (const CTemporadaManager* t : m_aTemporadas)
                n = static_cast<uint16_t>(n + (t ? 1 : 0));
            // The count is 16 bits wide; a longer list is refused before the count is written.
            if (m_aTemporadas.GetNum() > 0xFFFF)
                throw CNXStream::kErrorCorto;
            f.WriteOrThrow(n);
            for (const CTemporadaManager* t : m_aTemporadas)
                if (t)
                    t->EscribirOrThrow(f);
            // Both slots are written even when null, because Leer reads one record for each.
            for (const CEstadisticasManager* r : m_apRecords) {
                const CEstadisticasManager vacio;
                (r ? *r : vacio).EscribirOrThrow(f);
            }
            f.WriteOrThrow(m_fCompras);
            f.WriteOrThrow(m_fVentas);
        }
        uint16_t ofertas = 0;
        for (const COfertaTrabajo* o : m_aOfertas)
            ofertas = static_cast<uint16_t>(ofertas + (o ? 1 : 0));
        f.WriteOrThrow(ofertas);
        for (const COfertaTrabajo* o : m_aOfertas)
            if (o)
                o->Escribir(f);
        // This byte tells Leer whether coach data comes before the posture.
        f.WriteOrThrow(static_cast<uint8_t>(m_pEntrenador ? 1 : 0));
        if (m_pEntrenador && !m_pEntrenador->Grabar(f))
            throw CNXStream::kErrorCorto;
        f.WriteOrThrow(m_nPostura);
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}

// `listaBasica` must be the value used for writing, since the stream carries no mark of its
// layout. The fields are read in the exact order Escribir writes them.
bool CManager::Leer(CNXInputStream& f, bool listaBasica)
{
    if (!f.IsOpen())
        return false;
    const int32_t inicio = f.GetPosition();
    // Everything is read into a scratch record first, so that a failure
    // leaves this entry as it was.
    CManager m;
    int32_t posEntrenador = -1;
    int32_t fin = inicio;
    try {
        f.DecodeOrThrow(m.m_szNombre, kTamNombre);
        f.ReadOrThrow(m.m_aBytes[0]);
        f.ReadOrThrow(m.m_aBytes[1]);
        f.ReadOrThrow(m.m_nEquipo);
        f.ReadOrThrow(m.m_nPrestigio);
        // A value out of range is treated like a short read: the position goes back to the start
        // and this record stays unchanged.
        if (m.m_nPrestigio > kMaxPrestigio)
            throw CNXStream::kErrorCorto;
        f.ReadOrThrow(m.m_nConfianzaDirectiva);
        f.ReadOrThrow(m.m_nConfianzaPublico);
        f.ReadOrThrow(m.m_nConfianzaTercera);
        uint8_t flag = 0;
        f.ReadOrThrow(flag);
        m.m_bFlag = flag ? 1 : 0;
        if (!listaBasica) {
            uint16_t n = 0;
            f.ReadOrThrow(n);
            for (uint16_t i = 0; i < n; ++i) {
                CTemporadaManager t;
                t.LeerOrThrow(f);
                m.m_aTemporadas.Anadir(NuevoObjeto<CTemporadaManager>(std::move(t)));
            }
            for (CEstadisticasManager* r : m.m_apRecords)
                r->LeerOrThrow(f);
            f.ReadOrThrow(m.m_fCompras);
            f.ReadOrThrow(m.m_fVentas);
        }
        uint16_t ofertas = 0;
        f.ReadOrThrow(ofertas);
        if (ofertas > kMaxOfertas)
            throw CNXStream::kErrorCorto;
        for (uint16_t i = 0; i < ofertas; ++i) {
            COfertaTrabajo o;
            o.Leer(f);
            // The result needs no check: the scratch list starts empty and the count is already
            // within kMaxOfertas.
            m.AnadirOfertaTrabajo(o);
        }
        uint8_t presente = 0;
        f.ReadOrThrow(presente);
        if (presente > 1)
            throw CNXStream::kErrorCorto;
        if (presente) {
            // The coach is loaded into a throwaway object, to test his data and to get past it to
            // the posture. The real coach is not touched until the whole record has been read.
            posEntrenador = f.GetPosition();
            CEntrenador prueba;
            const bool leido = prueba.Cargar(f);
            prueba.Limpiar();
            if (!leido)
                throw CNXStream::kErrorCorto;
        }
        f.ReadOrThrow(m.m_nPostura);
        fin = f.GetPosition();
    } catch (int) {
        f.Seek(inicio);
        return false;
    }

    // The whole record is sound: it replaces this entry's. Fields that the
    // stream does not hold stay this entry's own.
    m.m_nRegion = m_nRegion;
    m.m_nPaisMapa = m_nPaisMapa;
    m.m_pReservado = m_pReservado;
    std::memcpy(m.m_szTexto, m_szTexto, sizeof m_szTexto);
    // Carried through the assignment, because the code below needs the present coach to choose
    // between reloading, creating and letting go.
    m.m_pEntrenador = m_pEntrenador;
    if (listaBasica) {
        // The basic layout holds no seasons or records. The current ones wait in the scratch
        // record and come back with the move, while the scratch record's own are freed by the
        // Liberar inside it.
        std::swap(m.m_aTemporadas, m_aTemporadas);
        std::swap(m.m_apRecords, m_apRecords);
        m.m_fCompras = m_fCompras;
        m.m_fVentas = m_fVentas;
    }
    *this = std::move(m);

    CListaEntrenadores* entrenadores = CContextoJuego::m_pListaEntrenadores;
    if (posEntrenador >= 0) {
        // The stream has a coach and this record has none, so one is made and listed as created,
        // which is what later allows his deletion. Without a coach table his data is simply passed
        // over, as the stream already stands at the record's end.
        if (!m_pEntrenador && entrenadores) {
            CEntrenador* nuevo = NuevoObjeto<CEntrenador>();
            nuevo->m_nId = 0;
            nuevo->m_nEquipo = CEntrenador::kSinEquipo;
            nuevo->m_fValoracion = 0.0f;
            nuevo->m_fPuntuacion = 40.0f;
            entrenadores->AnadirCreado(nuevo);
            m_pEntrenador = nuevo;
            // The assignment above has already set the team id just read, so this is the new team.
            if (CEquipo* equipo = GetEquipo())
                equipo->m_pEntrenador = nuevo;
        }
        if (m_pEntrenador) {
            // Goes back to the coach's data and afterwards to `fin`, because the posture lies
            // between the end of that data and the end of the record.
            f.Seek(posEntrenador);
            m_pEntrenador->Cargar(f);  // read once already: cannot fail now
            f.Seek(fin);
        }
    } else if (m_pEntrenador) {
        CEntrenador* viejo = m_pEntrenador;
        m_pEntrenador = nullptr;
        // A coach who is not among the created ones is not deleted; this record just gives up its
        // pointer.
        if (QuitarEntrenadorCreado(viejo)) {
            // Teams drop their pointers before the delete, or they would be left pointing at freed
            // memory.
            if (CListaEquipos* equipos = CContextoJuego::m_pListaEquipos)
                for (CEquipo& e : equipos->m_aEquipos)
                    if (e.m_pEntrenador == viejo)
                        e.m_pEntrenador = nullptr;
            viejo->Limpiar();
            delete viejo;
        }
    }
    return true;
}
