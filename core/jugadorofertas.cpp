// CJugador: the two lists of offers he receives, his agreed next contract,
// the transfer and loan lists, and the team he joins next season.
#include <cmath>

#include "core/aviso.h"
#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listatransferibles.h"
#include "core/formato.h"
#include "core/textodinero.h"

namespace {

constexpr uint8_t kSinAvisoNuevo = 0x08;       // first status bit 3: no notice of a new offer
constexpr uint8_t kClausulaFijada = CContrato::kClausulaFijada;
constexpr uint8_t kMarcaProximo = 8;
constexpr uint8_t kCambioConveniente = 0x02;   // m_nFlagsProximo bit 1

// The club holding the player's contract, to be told of an offer `ofertante` makes for him: null for
// an offer of that club itself, or for a club with no office to tell.
CEquipo* PropietarioAvisado(uint32_t equipoContrato, uint32_t ofertante)
{
    if (ofertante == equipoContrato)
        return nullptr;
    CEquipo* propietario = EquipoPorId(equipoContrato);
    return propietario && propietario->m_pOficina ? propietario : nullptr;
}

// An offer that replaces one of the same club is told (1155) only when that club is managed.
void AvisarOfertaRenovada(CEquipo* propietario, uint32_t jugador, uint32_t ofertante)
{
    const CEquipo* club = EquipoPorId(ofertante);
    if (club && club->m_pOficina)
        EnviarAvisoA(propietario, 1155, jugador, ofertante);
}

// Index of a team's entry in a list sorted by team, or -(place) - 1.
template <class T>
int BuscarEquipo(const CLista<T>& lista, uint32_t equipo)
{
    return BuscarOrdenado(lista.GetNum(), equipo, [&](int i) { return lista[i].m_nEquipo; });
}

// Stores an offer at its place; true when it replaced an entry of its team.
template <class T>
bool Archivar(CLista<T>& lista, const T& oferta, T*& guardada)
{
    const int i = BuscarEquipo(lista, oferta.m_nEquipo);
    if (i >= 0) {
        lista[i] = oferta;
        guardada = &lista[i];
        return true;
    }
    lista.Insert(-i - 1, oferta);
    guardada = &lista[-i - 1];
    return false;
}

template <class T>
void QuitarEquipo(CLista<T>& lista, uint32_t equipo)
{
    for (int i = lista.GetNum() - 1; i >= 0; --i)
        if (lista[i].m_nEquipo == equipo)
            lista.RemoveAt(i);
}

// The player put on a market list or taken off it (`bit`: his flag of that list), unless he is so
// already.
void PonerEnListaMercado(CJugador& jugador, uint8_t bit, bool poner, CListaTransferibles* lista)
{
    if (((jugador.m_nFlags & bit) != 0) == poner)
        return;
    jugador.m_nFlags = static_cast<uint8_t>(poner ? jugador.m_nFlags | bit : jugador.m_nFlags & ~bit);
    if (lista) {
        if (poner)
            lista->Anadir(&jugador);
        else
            lista->Quitar(&jugador);
    }
}

}  // namespace

void CJugador::AnadirOfertaJugador(const COfertaJugador& oferta)
{
    COfertaJugador* guardada = nullptr;
    const bool reemplazada = Archivar(m_aOfertasJugador, oferta, guardada);
    guardada->m_nEstado2 = 0;
    CEquipo* propietario = PropietarioAvisado(m_Contrato.m_nEquipo, oferta.m_nEquipo);
    if (!propietario)
        return;
    if (reemplazada)
        AvisarOfertaRenovada(propietario, m_nId, oferta.m_nEquipo);
    else if (!(oferta.m_nEstado & kSinAvisoNuevo))
        EnviarAvisoA(propietario, 1044, m_nId, oferta.m_nEquipo);
}

void CJugador::AnadirOfertaClub(const COfertaClub& oferta)
{
    const COfertaClub* anterior = BuscarOfertaClub(oferta.m_nEquipo);
    const bool pagabaClausula = anterior && PagaClausula(anterior->m_fImporte);
    COfertaClub* guardada = nullptr;
    const bool reemplazada = Archivar(m_aOfertasClub, oferta, guardada);
    guardada->m_nComprobaciones = 0;
    CEquipo* propietario = PropietarioAvisado(m_Contrato.m_nEquipo, oferta.m_nEquipo);
    if (!propietario)
        return;
    if (!reemplazada) {
        if (PagaClausula(oferta.m_fImporte)) {
            AvisarClausulaPagada(propietario, oferta.m_nEquipo, oferta.m_fImporte);
            return;
        }
        uint32_t tipo = 1101;
        if (oferta.m_fImporte <= 0.0f)
            tipo = EsTransferible() ? 1418 : 1016;
        EnviarAvisoA(propietario, tipo, m_nId, oferta.m_nEquipo);
    } else if (PagaClausula(oferta.m_fImporte) && !pagabaClausula) {
        // Renewed up to his clause: no longer a bid to answer.
        AvisarClausulaPagada(propietario, oferta.m_nEquipo, oferta.m_fImporte);
    } else {
        AvisarOfertaRenovada(propietario, m_nId, oferta.m_nEquipo);
    }
}

bool CJugador::PagaClausula(float importe) const
{
    return (m_Contrato.m_nFlags & kClausulaFijada) && importe > 0.0f && importe >= m_Contrato.m_fClausula;
}

void CJugador::AvisarClausulaPagada(CEquipo* propietario, uint32_t ofertante, float importe) const
{
    if (!propietario)
        return;
    // His club cannot refuse a fee that pays his release clause: the notice says so, with the fee,
    // and leaves the move to the player.
    char texto[kTamTexto];
    CifraAviso(texto, ECifraAviso::Pesetas, std::llround(importe));
    CNXAviso aviso;
    aviso.IniciarCompleto(kAvisoClausulaPagada, m_nId, ofertante, 0, texto, nullptr);
    propietario->EnviarAviso(aviso);
}

COfertaJugador* CJugador::BuscarOfertaJugador(uint32_t equipo)
{
    const int i = BuscarEquipo(m_aOfertasJugador, equipo);
    return i >= 0 ? &m_aOfertasJugador[i] : nullptr;
}

COfertaClub* CJugador::BuscarOfertaClub(uint32_t equipo)
{
    const int i = BuscarEquipo(m_aOfertasClub, equipo);
    return i >= 0 ? &m_aOfertasClub[i] : nullptr;
}

void CJugador::QuitarOfertasJugador(uint32_t equipo)
{
    QuitarEquipo(m_aOfertasJugador, equipo);
}

void CJugador::QuitarOfertasClub(uint32_t equipo)
{
    QuitarEquipo(m_aOfertasClub, equipo);
}

void CJugador::AplicarCesion()
{
    if (!m_pCesion)
        return;
    m_Contrato = static_cast<const CContrato&>(*m_pCesion);
    m_Contrato.m_nAnosRestantes = m_Contrato.m_nAnos;
    BorrarCesion();
}

void CJugador::SetCesion(CContratoFirmado* cesion)
{
    m_Contrato.m_nPartidosRenovacion = 0;
    if (cesion != m_pCesion)
        delete m_pCesion;
    m_pCesion = cesion;
}

void CJugador::BorrarCesion()
{
    delete m_pCesion;
    m_pCesion = nullptr;
}

void CJugador::SetTransferible(bool poner)
{
    PonerEnListaMercado(*this, kEnTransferibles, poner, CContextoJuego::m_pListaTransferibles);
}

void CJugador::SetCedible(bool poner)
{
    PonerEnListaMercado(*this, kEnCedibles, poner, CContextoJuego::m_pListaCedibles);
}

void CJugador::SetEquipoProximaTemporada(uint32_t idEquipo, uint32_t valor, bool marca)
{
    if (valor > 255)
        return;
    CEquipo* nuevo = EquipoPorId(idEquipo);
    if (!nuevo)
        return;
    CEquipo* propietario = EquipoPorId(m_Contrato.m_nEquipo);
    EnviarAvisoA(propietario, 1489, m_nId, idEquipo);
    bool aceptado = propietario && m_nEquipo == propietario->m_nId;
    if (!aceptado && propietario && OpcionActiva(OPCION_FILIAL) && propietario->m_nFilial != 0)
        aceptado = m_nEquipo == propietario->m_nFilial;
    CEquipo* anterior = m_nEquipoProximo != 0 ? EquipoPorId(m_nEquipoProximo) : nullptr;
    const uint32_t idPropietario = m_Contrato.m_nEquipo;
    if (aceptado && (!anterior || nuevo->m_nNivel < anterior->m_nNivel)) {
        m_nEquipoProximo = static_cast<uint16_t>(idEquipo);
        m_nTemporadaProxima = static_cast<uint8_t>(valor);
        m_nFlagsProximo = marca ? kMarcaProximo : 0;
        if (anterior) {
            EnviarAvisoA(anterior, 1023, m_nId, idPropietario);
            EnviarAvisoA(propietario, 1491, m_nId, anterior->m_nId);
        }
        return;
    }
    EnviarAvisoA(nuevo, 1023, m_nId, idPropietario);
    EnviarAvisoA(propietario, 1491, m_nId, idEquipo);
}

void CJugador::EvaluarCambio()
{
    CEquipo* propietario = EquipoPorId(m_Contrato.m_nEquipo);
    CEquipo* proximo = m_nEquipoProximo != 0 ? EquipoPorId(m_nEquipoProximo) : nullptr;
    if (!propietario || !proximo)
        return;
    const int nivelC = static_cast<int>(propietario->m_nNivel);
    const int nivelN = static_cast<int>(proximo->m_nNivel);
    bool conveniente;
    const int plantilla = propietario->GetNumJugadores();
    if (GetNivel() > nivelC) {
        conveniente = true;
    } else if (plantilla <= 7 || m_pCesion || GetAnosContrato() <= 1 || GetEdad() >= 26) {
        conveniente = false;
    } else {
        const int d = (m_nPartidos + m_nSemanasLesionado) * 8 / plantilla;
        conveniente = nivelC > nivelN || (nivelC == nivelN && d < 4) || (nivelC >= nivelN - 2 && nivelC < nivelN && d < 2);
    }
    m_nFlagsProximo = static_cast<uint8_t>(conveniente ? m_nFlagsProximo | kCambioConveniente
                                                       : m_nFlagsProximo & ~kCambioConveniente);
}
