// CEquipo: construction and release, the archive entry's reader and writer, and the names.
#include "core/equipo.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "core/bufferpila.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/lectorregistro.h"
#include "core/negociacion.h"
#include "core/textoenlace.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_equipo.h"

namespace {

// Sizes in bytes of entry blocks whose content is not kept: LeerEntrada skips them and Escribir
// fills them with zeros. Both directions share these constants, since a different size on one side
// would shift every field after the block.
constexpr int kBytesCabecera = 36;
constexpr int kBytesItem19 = 81;
constexpr int kBytesTacticaAntigua = 176;
// The entry holds budgets in whole millions, the record in single units; reading multiplies by
// this and writing divides by it.
constexpr uint32_t kMillonEquipo = 1000000;

}  // namespace

CEquipo::~CEquipo()
{
    LiberarPartes();
}

// Owning raw pointers are taken with std::exchange, so the source's destructor finds null and does
// not free what now belongs here. m_pEstadio and m_pEntrenador are plain copies, because
// LiberarPartes does not free them: the club only refers to them. A new field has to be added here
// by hand, or it is lost when a club is moved.
CEquipo::CEquipo(CEquipo&& o) noexcept
    : m_pNombre(o.m_pNombre), m_pNombreCorto(o.m_pNombreCorto), m_nId(o.m_nId), m_pEstadio(o.m_pEstadio),
      m_aPlantilla(std::move(o.m_aPlantilla)), m_pEntrenador(o.m_pEntrenador),
      m_pOficina(std::exchange(o.m_pOficina, nullptr)), m_aTacticas(std::move(o.m_aTacticas)),
      m_nTactica(o.m_nTactica), m_nNivel(o.m_nNivel), m_nCompeticion(o.m_nCompeticion), m_nPartidos(o.m_nPartidos),
      m_nLineaDefensa(o.m_nLineaDefensa), m_nLineaAtaque(o.m_nLineaAtaque), m_nSegundaPrima(o.m_nSegundaPrima),
      m_nPrimaPartido(o.m_nPrimaPartido), m_nPais(o.m_nPais), m_Evaluacion(o.m_Evaluacion), m_bLiga(o.m_bLiga),
      m_bContinental(o.m_bContinental), m_nPaisLiga(o.m_nPaisLiga), m_nFilial(o.m_nFilial), m_nMatriz(o.m_nMatriz),
      m_bEsFilial(o.m_bEsFilial), m_nValorClub(o.m_nValorClub), m_bComputador(o.m_bComputador),
      m_pNombres(std::exchange(o.m_pNombres, nullptr)), m_aJuveniles(std::move(o.m_aJuveniles)),
      m_aCedidos(std::move(o.m_aCedidos)), m_aInscripciones(std::move(o.m_aInscripciones)),
      m_nPosicionAnterior(o.m_nPosicionAnterior), m_nCompeticionAnterior(o.m_nCompeticionAnterior),
      m_nPosicionFinal(o.m_nPosicionFinal), m_aHistorial(std::move(o.m_aHistorial)),
      m_nCopiaTactica(o.m_nCopiaTactica), m_aCopiasTacticas(std::move(o.m_aCopiasTacticas)),
      m_aTacticasExpulsion(std::move(o.m_aTacticasExpulsion)),
      m_pEstadioEquipo(std::exchange(o.m_pEstadioEquipo, nullptr)), m_fPresupuesto(o.m_fPresupuesto),
      m_dPresupuesto(o.m_dPresupuesto), m_nPrecioEntrada(o.m_nPrecioEntrada),
      m_pNegociaciones(std::exchange(o.m_pNegociaciones, nullptr)), m_aFichados(std::move(o.m_aFichados)),
      m_pEscudoMini(o.m_pEscudoMini), m_pEscudoNano(o.m_pEscudoNano), m_pEscudoRidi(o.m_pEscudoRidi),
      m_nIdEstadio(o.m_nIdEstadio), m_nClave(o.m_nClave), m_nGrupo(o.m_nGrupo), m_nDatoArchivo(o.m_nDatoArchivo),
      m_nDatoArchivo2(o.m_nDatoArchivo2), m_nIdEntrenadorArchivo(o.m_nIdEntrenadorArchivo)
{
    // Built-in arrays cannot be initialised from another array in the initialiser list, so they
    // are copied here.
    std::memcpy(m_szEnlaceCorto, o.m_szEnlaceCorto, sizeof(m_szEnlaceCorto));
    std::memcpy(m_szEnlace, o.m_szEnlace, sizeof(m_szEnlace));
    std::memcpy(m_aEstilo, o.m_aEstilo, sizeof(m_aEstilo));
    std::memcpy(m_aMejores, o.m_aMejores, sizeof(m_aMejores));
    std::memcpy(m_aRolPuesto, o.m_aRolPuesto, sizeof(m_aRolPuesto));
    std::memcpy(m_aMarcaje, o.m_aMarcaje, sizeof(m_aMarcaje));
    // The names moved with the buffer; the emptied record keeps none.
    o.m_pNombre = o.m_pNombreCorto = nullptr;
    // The three crest pointers were copied above, so the source must give them up before its
    // destructor reaches LiberarEscudos.
    o.m_pEscudoMini = o.m_pEscudoNano = o.m_pEscudoRidi = nullptr;
}

// Destroys this record and builds it again in place, so that the list of fields to move exists
// only in the move constructor. That constructor must stay noexcept: an exception after the
// destructor call would leave a dead object behind.
CEquipo& CEquipo::operator=(CEquipo&& otro) noexcept
{
    // Moving a club onto itself would otherwise destroy the very data it is about to take.
    if (this != &otro) {
        this->~CEquipo();
        new (this) CEquipo(std::move(otro));
    }
    return *this;
}

// Frees everything the club owns. Each pointer is set to null after its delete, so a second call,
// such as the destructor's after Iniciar, does no harm. m_pNombre and m_pNombreCorto are not
// touched although their buffer may go here; Iniciar has IniciarCampos clear them straight
// afterwards.
void CEquipo::LiberarPartes()
{
    delete m_pEstadioEquipo;
    m_pEstadioEquipo = nullptr;
    delete m_pOficina;
    m_pOficina = nullptr;
    delete[] m_pNegociaciones;
    m_pNegociaciones = nullptr;
    m_bNegociacionesVacias = false;
    LiberarCopiasTacticas();
    m_aPlantilla.RemoveAll();
    m_aJuveniles.RemoveAll();
    m_aCedidos.RemoveAll();
    m_aInscripciones.RemoveAll();
    m_aTacticas.RemoveAll();
    m_aFichados.RemoveAll();
    delete[] m_pNombres;
    m_pNombres = nullptr;
    LiberarEscudos();
}

// The parts must be released before the fields are reset, because IniciarCampos overwrites the
// owning pointers without freeing them.
void CEquipo::Iniciar(uint32_t id)
{
    LiberarPartes();
    IniciarCampos(id);
}

// Sets the starting values only. On a record that still owns a names buffer, an office, a stadium
// or negotiations this would leak them, so a record in use goes through Iniciar. Apart from the
// history, it does not empty the lists either.
void CEquipo::IniciarCampos(uint32_t id)
{
    m_pNombre = nullptr;
    m_pNombreCorto = nullptr;
    // Placeholders until a name is given; ConstruirEnlaces or one of the name setters replaces
    // them.
    std::strcpy(m_szEnlaceCorto, "?");
    std::strcpy(m_szEnlace, "??");
    m_pNombres = nullptr;
    m_nId = id;
    m_pEstadio = nullptr;
    m_pEntrenador = nullptr;
    m_nPais = 0;
    m_Evaluacion.Reiniciar();
    m_nCompeticion = kSinCompeticion;
    m_nPosicionAnterior = 0;
    m_nCompeticionAnterior = kSinCompeticion;
    m_nPosicionFinal = kSinPosicionFinal;
    m_aHistorial.clear();
    m_nNivel = 0;
    m_nTactica = 0;
    m_nCopiaTactica = 0;
    m_bLiga = 0;
    m_bContinental = 0;
    std::memset(m_aEstilo, 0, sizeof(m_aEstilo));
    m_nPaisLiga = 0;
    m_pEstadioEquipo = nullptr;
    m_pOficina = nullptr;
    m_fPresupuesto = 1e8f;
    m_dPresupuesto = 1e8;
    m_nPrecioEntrada = 1500;
    m_nSegundaPrima = 0;
    m_nPrimaPartido = 0;
    m_pNegociaciones = nullptr;
    m_bNegociacionesVacias = false;
    m_nLineaDefensa = 113;
    m_nLineaAtaque = 283;
    m_nPartidos = 0;
    std::memset(m_aMejores, 0, sizeof(m_aMejores));
    m_nFilial = 0;
    m_nMatriz = 0;
    m_bEsFilial = 0;
    // Each position starts with its own number, counted from 1: index 0 holds 1, index 10 holds
    // 11.
    for (int i = 0; i < kNumPuestos; ++i)
        m_aRolPuesto[i] = static_cast<uint8_t>(i + 1);
    std::memset(m_aMarcaje, 0, sizeof(m_aMarcaje));
    m_nValorClub = 0;
    m_bComputador = 0;
    m_pEscudoMini = m_pEscudoNano = m_pEscudoRidi = nullptr;
    m_nIdEstadio = 0;
    m_nClave = 0;
    m_nGrupo = 0;
    m_nDatoArchivo = 0;
    m_nDatoArchivo2 = 0;
    m_nIdEntrenadorArchivo = 0;
}

// Both links carry the name and the id, so they have to be composed again whenever either changes.
// The functions here that change a name do so themselves; code that assigns m_nId directly must
// call this.
void CEquipo::ConstruirEnlaces()
{
    ComponerEnlace(m_szEnlaceCorto, sizeof(m_szEnlaceCorto), 'E', GetNombreCorto(), static_cast<int>(m_nId));
    ComponerEnlace(m_szEnlace, sizeof(m_szEnlace), 'E', GetNombre(), static_cast<int>(m_nId));
}

// Keeps the pointer and copies nothing, so the text must outlive its use by the club. m_pNombres
// is left alone: an earlier owned buffer stays allocated, and the short name may still point into
// it.
void CEquipo::SetNombre(const char* texto)
{
    m_pNombre = texto;
    ComponerEnlace(m_szEnlace, sizeof(m_szEnlace), 'E', GetNombre(), static_cast<int>(m_nId));
}

void CEquipo::SetNombreCorto(const char* texto)
{
    m_pNombreCorto = texto;
    ComponerEnlace(m_szEnlaceCorto, sizeof(m_szEnlaceCorto), 'E', GetNombreCorto(), static_cast<int>(m_nId));
}

// Puts both names in one owned buffer, the full name first and the short one behind its
// terminator. "Norte" and "NOR" take 6 + 4 = 10 bytes, with the short name at offset 6. A null
// name is stored as an empty string.
void CEquipo::AsignarNombres(const char* nombre, const char* corto)
{
    const std::size_t n1 = std::strlen(nombre ? nombre : "") + 1;
    const std::size_t n2 = std::strlen(corto ? corto : "") + 1;
    char* buffer = new char[n1 + n2];
    std::memcpy(buffer, nombre ? nombre : "", n1);
    std::memcpy(buffer + n1, corto ? corto : "", n2);
    // Freed only after the copies are made, so the arguments may be the club's own current names.
    delete[] m_pNombres;
    m_pNombres = buffer;
    m_pNombre = buffer;
    m_pNombreCorto = buffer + n1;
    ConstruirEnlaces();
}

// Counts the terminators too: "Norte" and "NOR" give 10. A null name counts nothing, while an
// empty one counts 1.
int CEquipo::GetTamanoNombres() const
{
    int n = 0;
    if (m_pNombre)
        n += static_cast<int>(std::strlen(m_pNombre)) + 1;
    if (m_pNombreCorto)
        n += static_cast<int>(std::strlen(m_pNombreCorto)) + 1;
    return n;
}

// Moves the names into a buffer supplied by the caller, which must have room for GetTamanoNombres
// bytes and come from new[], since the club owns it from here on and later frees it with delete[].
// A name that was null stays null.
void CEquipo::MoverNombres(char* buffer, const char* nombreEstadio)
{
    const std::size_t n1 = m_pNombre ? std::strlen(m_pNombre) + 1 : 0;
    const std::size_t n2 = m_pNombreCorto ? std::strlen(m_pNombreCorto) + 1 : 0;
    if (n1)
        std::memmove(buffer, m_pNombre, n1);
    if (n2)
        std::memmove(buffer + n1, m_pNombreCorto, n2);
    m_pNombre = n1 ? buffer : nullptr;
    m_pNombreCorto = n2 ? buffer + n1 : nullptr;
    // The old buffer may hold the names being moved, so it goes only after both have been copied
    // out.
    delete[] m_pNombres;
    m_pNombres = buffer;
    if (m_pEstadio && nombreEstadio)
        std::snprintf(m_pEstadio->m_szNombre, sizeof(m_pEstadio->m_szNombre), "%s", nombreEstadio);
    ConstruirEnlaces();
}

bool CEquipo::Leer(CNXInputStream& f)
{
    return LeerEntrada(f);
}

bool CEquipo::Leer(CLectorRegistro& f)
{
    return LeerEntrada(f);
}

// Serves both kinds of source. Everything is read into locals first and the record changes only
// once the whole entry has been read, so a false result leaves the club as it was. m_nId must be
// set beforehand, since the predefined tactic, the players' team and the links use it. The
// stadium, coach and player lists should be loaded by then as well: without them the club gets no
// stadium, no coach and an empty squad.
template <class Flujo>
bool CEquipo::LeerEntrada(Flujo& f)
{
    uint16_t tamNombres = 0;
    uint16_t version = 0;
    uint8_t corta = 0;
    f.Skip(kBytesCabecera);
    f.Read(tamNombres);
    f.Read(version);
    f.Skip(1);
    f.Read(corta);
    // Without room announced for the names there is nothing to decode into, so the entry is
    // refused.
    if (f.HasError() || tamNombres == 0)
        return false;

    // Short name first, then the full name right behind it, each bounded by
    // the room the entry announced: a longer name is refused before it is kept.
    // From a record in memory they are checked where they lie and copied once
    // the entry is whole; from a stream they are decoded into a buffer of the
    // announced size.
    std::unique_ptr<char[]> buffer;
    if constexpr (!kLeeEnSitio<Flujo>)
        buffer.reset(new char[tamNombres]);
    const char* corto = nullptr;
    const char* largo = nullptr;
    // The count includes the terminator, because the full name is placed exactly nCorto bytes in.
    // What is left bounds the second name: with 20 bytes announced and a short name of 6, the full
    // name may take 14. A count of 0 means refused.
    const int nCorto = LeerTexto(f, buffer.get(), tamNombres, corto);
    uint16_t idEstadio = 0;
    uint8_t pais = 0;
    f.Read(idEstadio);
    f.Read(pais);
    const int nLargo =
        nCorto > 0 ? LeerTexto(f, buffer ? buffer.get() + nCorto : nullptr, tamNombres - nCorto, largo) : 0;
    if (nCorto == 0 || nLargo == 0)
        return false;
    uint16_t clave = 0;
    uint8_t valorClub = 0;
    f.Read(clave);
    f.Read(valorClub);

    // These stay zero for a short-form entry, and conPresupuesto then keeps them from overwriting
    // the budget, affiliate and group the club already has.
    uint32_t dato = 0, a = 0, b = 0;
    uint16_t filial = 0;
    uint8_t grupo = 0, dato2 = 0;
    bool conPresupuesto = false;
    if (corta == 0) {
        f.Read(dato);
        f.Read();
        f.Read(a);
        f.Read(b);
        f.Read();
        f.Read();
        f.Read(filial);
        f.Read(grupo);
        f.Read(dato2);
        f.Skip(kBytesItem19);
        // The size of this block depends on the format version: from 700 a count byte and 3 bytes
        // per item (n = 4 skips 12), fixed sizes from 515 and from 505, and nothing below that.
        if (version >= 700) {
            uint8_t n = 0;
            f.Read(n);
            f.Skip(3 * n);
        } else if (version >= 515) {
            f.Skip(42);
        } else if (version >= 505) {
            f.Skip(34);
        }
        conPresupuesto = true;
    }

    // The tactic's entries are one block, taken where it lies in a record in memory (or read into
    // a copy) and copied into the club's tactic once the entry is whole; an archive of an older
    // format gets a predefined tactic.
    constexpr int kBytesEntradas = CTactica::kNumEntradas * CEntradaTactica::kTamStream;
    // A reader that works in place needs no copy, but an array cannot have zero elements, hence
    // the 1.
    uint8_t copiaEntradas[kLeeEnSitio<Flujo> ? 1 : kBytesEntradas];
    const uint8_t* entradasTactica = nullptr;
    CTactica predefinida;
    bool tacticaLeida = true;
    if (version >= kVersionTactica) {
        entradasTactica = LeerBloque(f, copiaEntradas, kBytesEntradas);
        tacticaLeida = entradasTactica != nullptr;
    } else {
        f.Skip(kBytesTacticaAntigua);
        std::memset(&predefinida, 0, sizeof(predefinida));
        predefinida.m_nTipo = CTactica::kTipoNormal;
        // The club's id picks one of ten tactics, so the choice is the same at each reading: id 18
        // gives 9, id 19 gives 0.
        tacticaLeida = CargarTacticaPredefinida(static_cast<int>((m_nId + 1) % 10), predefinida);
    }
    uint8_t estilo[kNumEstilos] = {};
    f.Read(estilo, kNumEstilos);
    uint8_t k = 0;
    uint32_t idEntrenador = 0;
    f.Read(k);
    // k is the number of coach ids and only the last is kept: with k = 3, 8 bytes are skipped and
    // the third id is read. With k = 0 no id follows.
    if (k != 0) {
        f.Skip(4 * (k - 1));
        f.Read(idEntrenador);
    }
    uint16_t numJugadores = 0;
    f.Read(numJugadores);
    if (f.HasError())
        return false;
    // The squad ids are read before anything is changed: a short list refuses
    // the entry.
    CBufferPila<uint32_t, 64> ids(numJugadores);
    int numIds = 0;
    // Each entry is an absence byte and an id. A record in memory that holds the whole list hands
    // it over as one block, each present entry's id kept without a jump on the byte.
    constexpr int kBytesPorJugador = 5;
    const uint8_t* plantilla = nullptr;
    if constexpr (kLeeEnSitio<Flujo>) {
        // 25 players need 125 bytes. With fewer left the pointer stays null, and the
        // entry-by-entry loop below runs into the short read and has the entry refused.
        if (f.GetSize() - f.GetPosition() >= kBytesPorJugador * numJugadores)
            plantilla = f.Tomar(kBytesPorJugador * numJugadores);
    }
    if (plantilla) {
        for (int i = 0; i < numJugadores; ++i) {
            const uint8_t* q = plantilla + kBytesPorJugador * i;
            // The id is written even for an absent player, and the next entry then overwrites it
            // because numIds has not moved. numIds never exceeds i, so the write stays inside the
            // buffer. Bytes 0, 44, 1, 0, 0 are a present player with id 300.
            ids[numIds] = static_cast<uint32_t>(q[1]) | static_cast<uint32_t>(q[2]) << 8 |
                          static_cast<uint32_t>(q[3]) << 16 | static_cast<uint32_t>(q[4]) << 24;
            numIds += q[0] == 0 ? 1 : 0;
        }
    }
    // A count beyond the bytes left stops at the first short read: the rest could only come short.
    for (int i = 0; !plantilla && i < numJugadores && !f.HasError(); ++i) {
        uint8_t ausente = 0;
        uint32_t id = 0;
        f.Read(ausente);
        f.Read(id);
        if (ausente == 0)
            ids[numIds++] = id;
    }
    if (f.HasError())
        return false;

    // The entry is whole: it replaces the record's names and fields. The
    // names take what they need (a stream's buffer is kept when they fill it).
    const int usados = nCorto + nLargo;
    char* nombres = nullptr;
    // A full stream buffer already has the layout built below, short name first and full name at
    // nCorto, so it can be handed over as it is.
    if (buffer && usados == tamNombres) {
        nombres = buffer.release();
    } else {
        nombres = new char[usados];
        std::memcpy(nombres, corto, static_cast<std::size_t>(nCorto));
        std::memcpy(nombres + nCorto, largo, static_cast<std::size_t>(nLargo));
    }
    delete[] m_pNombres;
    m_pNombres = nombres;
    m_pNombreCorto = nombres;
    m_pNombre = nombres + nCorto;
    m_nIdEstadio = idEstadio;
    // The id is kept beside the pointer, so Escribir can still write it when no stadium is linked.
    m_pEstadio = CContextoJuego::m_pListaEstadios ? CContextoJuego::m_pListaEstadios->BuscarId(idEstadio) : nullptr;
    m_nPais = pais;
    // Clubs of country 45 count under country 30 for the league; m_nPais keeps 45, and that is
    // what Escribir writes back.
    m_nPaisLiga = pais == 45 ? 30 : pais;
    m_nClave = clave;
    m_nValorClub = valorClub;
    if (conPresupuesto) {
        m_nDatoArchivo = dato;
        // The entry carries two amounts in millions and the larger becomes the budget: 12 and 15
        // give 15,000,000.
        const uint32_t mayor = a > b ? a : b;
        m_dPresupuesto = static_cast<double>(mayor) * kMillonEquipo;
        m_fPresupuesto = static_cast<float>(m_dPresupuesto);
        // An affiliate id from kIdFinReales upwards is not accepted and becomes 0, no affiliate.
        m_nFilial = filial >= kIdFinReales ? 0 : filial;
        // Country 22 needs a group from 1 to 4. An entry without a valid one gets a random group,
        // so reading it again may give another.
        if (pais == 22 && (grupo < 1 || grupo > 4))
            grupo = static_cast<uint8_t>(1 + Azar(4));
        m_nGrupo = grupo;
        m_nDatoArchivo2 = dato2;
    }
    std::memcpy(m_aEstilo, estilo, sizeof(m_aEstilo));

    // A tactic read from the entry has every byte written here (the name's room cleared, the
    // entries, the type and the spare byte): its room is taken without clearing it first.
    static_assert(sizeof(CTactica) == sizeof(CTactica::m_szNombre) + kBytesEntradas + 2,
                  "a tactic is its name, its entries, its type and a spare byte");
    if (entradasTactica)
        m_aTacticas.SetSizeSinIniciar(1);
    else
        m_aTacticas.SetSize(1);
    CTactica& tactica = m_aTacticas[0];
    if (entradasTactica) {
        std::memset(tactica.m_szNombre, 0, sizeof(tactica.m_szNombre));
        tactica.m_nTipo = CTactica::kTipoNormal;
        tactica.m_nReservado = 0;
        // On a little-endian machine the block is the entries' own layout.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(static_cast<void*>(tactica.m_aEntradas), entradasTactica, kBytesEntradas);
        } else {
            for (int i = 0; i < CTactica::kNumEntradas; ++i) {
                CLectorRegistro entrada(entradasTactica + i * CEntradaTactica::kTamStream, CEntradaTactica::kTamStream);
                tactica.m_aEntradas[i].Leer(entrada);
            }
        }
    } else if (tacticaLeida) {
        // If the predefined tactic could not be loaded, the slot stays as SetSize left it and only
        // receives its name below.
        tactica = predefinida;
    }
    tactica.SetNombre(tx_equipo::TEXTO_NORMAL);
    m_nTactica = 0;

    // Kept even when no coach is found, so that Escribir can put the id back into the entry.
    m_nIdEntrenadorArchivo = static_cast<uint16_t>(idEntrenador);
    m_pEntrenador = nullptr;
    if (k != 0 && CContextoJuego::m_pListaEntrenadores) {
        if (CEntrenador* entrenador = CContextoJuego::m_pListaEntrenadores->Buscar(idEntrenador)) {
            m_pEntrenador = entrenador;
            entrenador->m_nEquipo = static_cast<int16_t>(m_nId);
            // One to five years, with all of them still to run. That makes it a first-season
            // contract, for which CContratoEntrenador::Vincula answers true.
            entrenador->m_Contrato.m_nAnos = 1 + Azar(5);
            entrenador->m_Contrato.m_nAnosRestantes = entrenador->m_Contrato.m_nAnos;
            const float nivel = static_cast<float>(CalcularNivel());
            // Rating and score both start at the club's level, so the coach begins neither above
            // nor below what the club expects.
            entrenador->m_fValoracion = nivel;
            entrenador->m_fPuntuacion = nivel;
            entrenador->m_nPartidos = 0;
            entrenador->m_nPuestoInicial = 10;
        }
    }
    m_aPlantilla.RemoveAll();
    // The table asked once (a thread's own, which each player's stores could otherwise change).
    if (const CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores) {
        // Sized for the most there can be and cut down after the loop: 25 ids of which 2 are
        // unknown leave 23 players and no null entries in the squad.
        m_aPlantilla.SetSize(numIds);
        int n = 0;
        for (int i = 0; i < numIds; ++i) {
            CJugador* jugador = jugadores->GetJugador(ids[i]);
            if (!jugador)
                continue;
            // The player points back to the club read last, so one listed in two entries ends up
            // with the later club's id.
            jugador->m_nEquipo = static_cast<uint16_t>(m_nId);
            jugador->m_nAux = static_cast<uint16_t>(m_nId);
            m_aPlantilla[n++] = jugador;
        }
        m_aPlantilla.SetSize(n);
    }
    ConstruirEnlaces();
    return true;
}

// Must write the same fields in the same order and sizes as LeerEntrada reads them, for each
// version and form; what the reader skips goes out as zeros. The result is not a full copy of the
// club: only the first tactic, whole millions of budget and one coach id are stored.
bool CEquipo::Escribir(CNXOutputStream& f, uint16_t version, bool corta) const
{
    for (int i = 0; i < kBytesCabecera; ++i)
        f.Write(uint8_t{0});
    // The reader takes this as the limit for both names together, terminators included, so it has
    // to match the two names encoded below.
    f.Write(static_cast<uint16_t>(GetTamanoNombres()));
    f.Write(version);
    f.Write(uint8_t{0});
    f.Write(static_cast<uint8_t>(corta ? 1 : 0));
    f.Encode(GetNombreCorto());
    f.Write(static_cast<uint16_t>(m_pEstadio ? m_pEstadio->m_nId : m_nIdEstadio));
    f.Write(m_nPais);
    f.Encode(GetNombre());
    f.Write(m_nClave);
    f.Write(m_nValorClub);
    if (!corta) {
        f.Write(m_nDatoArchivo);
        f.Write(uint32_t{0});
        // The fraction is cut off: 12,700,000 is written as 12 and comes back as 12,000,000. Both
        // amounts get the same value because the reader takes the larger.
        const uint32_t millones = static_cast<uint32_t>(m_dPresupuesto / kMillonEquipo);
        f.Write(millones);
        f.Write(millones);
        f.Write(uint32_t{0});
        f.Write(uint32_t{0});
        f.Write(m_nFilial);
        f.Write(m_nGrupo);
        f.Write(m_nDatoArchivo2);
        for (int i = 0; i < kBytesItem19; ++i)
            f.Write(uint8_t{0});
        if (version >= 700) {
            // A count of zero: no 3-byte items follow.
            f.Write(uint8_t{0});
        } else {
            const int bytes = version >= 515 ? 42 : (version >= 505 ? 34 : 0);
            for (int i = 0; i < bytes; ++i)
                f.Write(uint8_t{0});
        }
    }
    if (version >= kVersionTactica) {
        const CTactica* tactica = m_aTacticas.GetNum() > 0 ? &m_aTacticas[0] : nullptr;
        for (int i = 0; i < CTactica::kNumEntradas; ++i) {
            if (tactica) {
                tactica->m_aEntradas[i].Escribir(f);
            } else {
                // A club without a tactic still fills the whole block, or the style bytes after it
                // would be read from the wrong place.
                for (int b = 0; b < CEntradaTactica::kTamStream; ++b)
                    f.Write(uint8_t{0});
            }
        }
    } else {
        // The older format does not carry the club's tactic; on reading, a predefined one takes
        // its place.
        for (int b = 0; b < kBytesTacticaAntigua; ++b)
            f.Write(uint8_t{0});
    }
    f.Write(m_aEstilo, kNumEstilos);
    // The coach in charge comes first; the id from the archive serves only when none is linked. An
    // id of 0 is written as a count of 0 with no id behind it.
    const uint32_t idEntrenador = m_pEntrenador ? m_pEntrenador->m_nId : m_nIdEntrenadorArchivo;
    if (idEntrenador != 0) {
        f.Write(uint8_t{1});
        f.Write(idEntrenador);
    } else {
        f.Write(uint8_t{0});
    }
    f.Write(static_cast<uint16_t>(m_aPlantilla.GetNum()));
    for (const CJugador* jugador : m_aPlantilla) {
        // Zero marks the player as present; the reader drops entries with any other value.
        f.Write(uint8_t{0});
        f.Write(jugador->m_nId);
    }
    return !f.HasError();
}
