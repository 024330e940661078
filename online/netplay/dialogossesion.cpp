// The session dialogs without a window.
#include "online/netplay/dialogossesion.h"

#include <algorithm>
#include <cstring>

#include "online/client/registro.h"
#include "online/netplay/sesionred.h"
#include "online/partida.h"
#include "online/red/nettcp.h"
#include "platform/lienzo/net.h"
#include "texts/tx_Online.h"

namespace {

// A text of a fixed field, taken up to its terminator or the field's end.
std::string TextoCampoSesion(const char* campo, size_t maximo)
{
    // strnlen stops at the field's end, so a name that fills its field with no terminator is taken
    // whole and nothing past it is read.
    return std::string(campo, strnlen(campo, maximo));
}

}  // namespace

CDialogoSesionRed::CDialogoSesionRed(CPartidaOnline& partida) : m_pRed(partida.Red()), m_pGuid(partida.m_aGuidPartida)
{
}

int CDialogoSesionRed::Comando(uint32_t id)
{
    // Ids 0 to 2 end the dialog with the id itself as the value; 1 and 2 are also the numbers of
    // kCrear and kUnirse.
    if (id <= 2)
        return static_cast<int>(id);
    // The row's distance from the first id is the connection index: 2003 chooses index 3. The
    // range ends before 2006, so the index stays within 0 to 5.
    if (id >= kIdPrimeraConexion && id < kIdPrimeraSesion) {
        OnConexion(static_cast<int>(id - kIdPrimeraConexion));
        return kSigue;
    }
    if (id >= kIdPrimeraSesion && id < kIdPrimerJugador)
        return OnSesion(id);
    return kSigue;  // the player rows do nothing
}

void CDialogoSesionRed::OnConexion(int tipo)
{
    if (!m_pRed)
        return;
    // A provider chosen earlier is released before the next one is taken; m_nTipo is -1 until the
    // first choice, when there is nothing to release.
    if (m_nTipo >= 0)
        m_pRed->SoltarProveedor();
    m_nTipo = tipo;
    m_pRed->ElegirProveedorPorIndice(tipo, nullptr, nullptr);
    ListarSesiones();
}

int CDialogoSesionRed::OnSesion(uint32_t id)
{
    // Without a connection kind chosen there is no session list to act on, so the command is
    // ignored and the dialog stays open.
    if (!m_pRed || m_nTipo < 0)
        return kSigue;
    // The session list stops here: an open player listing is let go first.
    if (m_bJugadoresListados)
        m_aJugadores.clear();
    int resultado = kSigue;
    if (id == kIdPrimeraSesion) {
        resultado = kCrear;
    } else {
        // Undoes the numbering of ListarSesiones, where button 0 creates a session and button i
        // shows session i - 1. Id 2009 is button 3, so k = 2009 - 2006 - 1 = 2.
        const size_t k = id - kIdPrimeraSesion - 1;
        const std::vector<SSesionRed>& sesiones = m_pRed->GetSesiones();
        // A button with no session behind it, or no place for the GUID, leaves the result at
        // kSigue; the players are listed below all the same.
        if (k < sesiones.size() && m_pGuid) {
            std::memcpy(m_pGuid, sesiones[k].m_aGuid, sizeof sesiones[k].m_aGuid);
            resultado = kUnirse;
        }
    }
    ListarJugadores();
    return resultado;
}

// A column of buttons 20 pixels high every 24 from y0, numbered from the first id.
void CDialogoSesionRed::ColocarBotones(std::vector<SBoton>& botones, uint32_t primerId, int y0, uint32_t color)
{
    // With y0 = 208, button 3 goes from y = 280 to y = 300, with a gap of 4 pixels before the
    // next. The ids follow the index, which is what lets Comando find the row again.
    for (size_t i = 0; i < botones.size(); ++i) {
        SBoton& b = botones[i];
        b.m_nId = primerId + static_cast<uint32_t>(i);
        b.m_nX0 = 100;
        b.m_nX1 = 400;
        b.m_nY0 = y0 + 24 * static_cast<int>(i);
        b.m_nY1 = b.m_nY0 + 20;
        b.m_nColor = color;
    }
}

void CDialogoSesionRed::ListarSesiones()
{
    // The eight buttons are made anew each time, so no text or active mark of an earlier list
    // survives. Without a network object they stay blank and inactive.
    m_aSesiones.assign(kBotones, SBoton());
    if (!m_pRed)
        return;
    // The enumeration comes before the list is read, so that the buttons show its outcome.
    m_pRed->EnumerarSesiones();
    const std::vector<SSesionRed>& sesiones = m_pRed->GetSesiones();
    ColocarBotones(m_aSesiones, kIdPrimeraSesion, 208, 0x00FF00);
    for (int i = 0; i < kBotones; ++i) {
        SBoton& b = m_aSesiones[static_cast<size_t>(i)];
        // Button 0 is active even when no session was found; that leaves seven buttons, and an
        // eighth session or later gets none.
        if (i == 0) {
            b.m_sTexto = tx_Online::TX_CREAR_SESION;
            b.m_bActivo = true;
        } else if (static_cast<size_t>(i - 1) < sesiones.size()) {
            const SSesionRed& s = sesiones[static_cast<size_t>(i - 1)];
            b.m_sTexto = TextoCampoSesion(s.m_szNombre, std::min(kMaxNombreSesion, sizeof s.m_szNombre));
            b.m_bActivo = true;
        }
    }
}

void CDialogoSesionRed::ListarJugadores()
{
    m_aJugadores.assign(kBotones, SBoton());
    m_bJugadoresListados = true;
    // Without a network object the column is still laid out, with its buttons blank and inactive.
    const std::vector<SJugadorRed>* jugadores = m_pRed ? &m_pRed->GetJugadores() : nullptr;
    ColocarBotones(m_aJugadores, kIdPrimerJugador, 400, 0xFF0000);
    for (int i = 0; i < kBotones; ++i) {
        SBoton& b = m_aJugadores[static_cast<size_t>(i)];
        if (jugadores && static_cast<size_t>(i) < jugadores->size()) {
            const SJugadorRed& j = (*jugadores)[static_cast<size_t>(i)];
            b.m_sTexto = TextoCampoSesion(j.m_szNombre, sizeof j.m_szNombre);
            b.m_bActivo = true;
        }
    }
}

uint32_t CDialogoElegirSesion::Ahora() const
{
    return MilisegundosRed(m_pReloj);
}

int CDialogoElegirSesion::Comando(uint32_t id, int indice)
{
    // Only command 1 marks the dialog as closed; 2 and 4 just hand back their id, and an unknown
    // id keeps it open.
    switch (id) {
        case 1:
            m_bCerrado = true;
            return 1;
        case 2:
        case 4:
            return static_cast<int>(id);
        case 3:
            for (std::vector<std::string>& l : m_aListas)
                l.clear();
            // The moment of the choice is noted even when the index, -1 by default, is refused and
            // the current session stays as it was.
            m_nMomento = Ahora();
            if (indice >= 0 && indice < GetNumPartidasOnline())
                SetPartidaOnlineActual(indice);
            return 3;
        default:
            return kSigue;
    }
}
