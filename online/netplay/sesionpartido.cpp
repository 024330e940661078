#include "online/netplay/sesionpartido.h"

#include <chrono>
#include <thread>

#include "online/red/registrored.h"
#include "simulator/mensajesred.h"

CSesionRedPartido::CSesionRedPartido(CSesionRed& sesion, int maquina, int maquinas)
    : m_Sesion(sesion), m_nMaquina(maquina)
{
    const uint32_t servidor = sesion.IdServidor();
    m_anJugador[1] = servidor;
    // The others in the list's order, as the server's start message numbers them.
    int numero = 2;
    for (const CEntradaJugadorRed& j : sesion.Jugadores()) {
        if (numero > maquinas || numero > 255)
            break;
        if (j.m_nId != servidor && j.m_nId != 0)
            m_anJugador[numero++] = j.m_nId;
    }
    if (maquina > 1 && (maquina > 255 || m_anJugador[maquina] != sesion.IdPropio()))
        RegistrarRed("red: esta maquina juega el partido como la %d, que la lista de la sesion no le da", maquina);
}

bool CSesionRedPartido::DecirDescarte()
{
    if (m_nDescartesDichos >= kMaxAjenosDichos)
        return false;
    ++m_nDescartesDichos;
    return true;
}

int CSesionRedPartido::MaquinaDe(uint32_t jugador) const
{
    for (int i = 1; i < 256; ++i)
        if (m_anJugador[i] == jugador && jugador != 0)
            return i;
    return 0;
}

void CSesionRedPartido::EnviarListo(int jugador)
{
    uint8_t m[8];
    red::EscribirU32(m, red::kListo);
    red::EscribirU32(m + 4, static_cast<uint32_t>(jugador));
    m_Sesion.EnviarSinSecuencia(m, sizeof m);
    m_Sesion.VaciarLote();
}

bool CSesionRedPartido::Tomar()
{
    bool algo = false;
    for (int vuelta = 0; vuelta < 64; ++vuelta) {
        const int r = m_Sesion.Recibir();
        if (r == CSesionRed::kFin) {
            m_bPerdida = true;
            return algo;
        }
        if (r == CSesionRed::kSale && MaquinaDe(m_Sesion.UltimoRemitente()) != 0) {
            m_bPerdida = true;  // a machine of the match went: the match cannot go on without it
            return algo;
        }
        if (r != CSesionRed::kMensaje)
            return algo;
        const uint32_t remitente = m_Sesion.UltimoRemitente();
        const bool deAutoridad = remitente == m_Sesion.IdServidor();
        const int suya = MaquinaDe(remitente);
        while (const uint8_t* p = m_Sesion.SiguienteMensaje()) {
            const uint32_t n = m_Sesion.BytesMensaje();
            const bool listo = red::TipoMensaje(p, n) == red::kListo;
            // A follower plays the match as the authoritative side sends it: another machine of the
            // session (the host relays its frames) says it is ready, and nothing more, so that no
            // player moves, scores or stops the match on this machine for the other side. The
            // authoritative side takes its followers' keys, heartbeats and requests, and nothing from
            // a player of the session that plays no part in the match.
            if ((m_nMaquina != 1 && !deAutoridad && !listo) || (m_nMaquina == 1 && suya == 0)) {
                if (DecirDescarte())
                    RegistrarRed(m_nMaquina == 1
                                     ? "red: mensaje del partido del jugador %u, que no es una maquina del partido: descartado"
                                     : "red: mensaje del partido del jugador %u, que no es el lado que lo dirige: descartado",
                                 remitente);
                ++m_nAjenos;
                continue;
            }
            // A ready message names its sender's machine, which only the server's numbering gives:
            // one naming another (the authority's, a rival's seat, one of no machine) is dropped.
            if (listo && (suya == 0 || n < 8 || red::LeerU32(p + 4) != static_cast<uint32_t>(suya))) {
                if (DecirDescarte())
                    RegistrarRed("red: el jugador %u dice estar listo como la maquina %u, que no es la suya: descartado",
                                 remitente, n >= 8 ? red::LeerU32(p + 4) : 0u);
                ++m_nListosFalsos;
                continue;
            }
            SPendiente e;
            e.m_aDatos.assign(p, p + n);
            e.m_nLote = static_cast<uint32_t>(m_Sesion.TickLote());
            e.m_nMaquina = suya;
            m_aCola.push_back(std::move(e));
            algo = true;
        }
    }
    return algo;
}

bool CSesionRedPartido::Recibir(SMensajeRedSim& m, uint32_t ms)
{
    using namespace std::chrono;
    const auto fin = steady_clock::now() + milliseconds(ms > 100 ? 100 : ms);
    for (;;) {
        Tomar();
        for (auto it = m_aCola.begin(); it != m_aCola.end();) {
            if (red::TipoMensaje(it->m_aDatos.data(), it->m_aDatos.size()) != red::kListo) {
                ++it;
                continue;
            }
            if (it->m_nMaquina == 0) {
                it = m_aCola.erase(it);  // a machine number the sender could not have: not one of the match
                continue;
            }
            m.nTipo = red::kListo;
            m.nMaquina = it->m_nMaquina;
            m.sNombre.clear();
            if (const CEntradaJugadorRed* j = m_Sesion.BuscarJugador(m_anJugador[it->m_nMaquina & 255]))
                m.sNombre = j->m_szNombre;
            m_aCola.erase(it);
            return true;
        }
        if (m_bPerdida || steady_clock::now() >= fin)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
}

bool CSesionRedPartido::Enviar(const void* datos, int longitud)
{
    return longitud >= 0 && m_Sesion.Enviar(datos, static_cast<uint32_t>(longitud));
}

bool CSesionRedPartido::EnviarSinSecuencia(const void* datos, int longitud)
{
    return longitud >= 0 && m_Sesion.EnviarSinSecuencia(datos, static_cast<uint32_t>(longitud));
}

bool CSesionRedPartido::EnviarA(int maquina, const void* datos, int longitud)
{
    if (longitud < 0 || maquina < 1 || maquina > 255 || m_anJugador[maquina] == 0)
        return false;
    return m_Sesion.EnviarA(m_anJugador[maquina], datos, static_cast<uint32_t>(longitud));
}

bool CSesionRedPartido::RecibirMensaje(std::vector<uint8_t>& datos, uint32_t& lote, int& maquina)
{
    if (m_aCola.empty())
        Tomar();
    if (m_aCola.empty())
        return false;
    SPendiente& e = m_aCola.front();
    datos.swap(e.m_aDatos);
    lote = e.m_nLote;
    maquina = e.m_nMaquina;
    m_aCola.pop_front();
    return true;
}

void CSesionRedPartido::Vaciar(uint32_t lote)
{
    m_Sesion.PonerTick(lote);
    m_Sesion.VaciarLote();
}

void CSesionRedPartido::FinTick(uint32_t tick)
{
    if (m_nMaquina != 1)
        Vaciar(tick);
}

int CSesionRedPartido::IntervaloEnvio() const
{
    return m_Sesion.m_nPeriodoEstado < 1 ? 1 : m_Sesion.m_nPeriodoEstado;
}
