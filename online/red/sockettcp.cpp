// CSocketTCP: zero-timeout polls, two-phase closing and the kept unsent tail.
#include "online/red/sockettcp.h"

#include <cstddef>

bool CSocketTCP::Escribible()
{
    // A socket shut down still polls writable here; it is no usable link.
    if (m_hSocket == kSocketInvalido || m_bCierre)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoEscribible);
}

bool CSocketTCP::HayDatos()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoLegible);
}

bool CSocketTCP::Colgado()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoColgado);
}

bool CSocketTCP::Apagar()
{
    if (m_hSocket != kSocketInvalido && !m_bCierre) {
        m_bCierre = true;
        ApagarSocket();
    }
    return false;
}

bool CSocketTCP::LeerUnByte()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    uint8_t b = 0;
    return SocketRecibir(m_hSocket, &b, 1) <= 0;
}

bool CSocketTCP::Cerrar()
{
    if (m_hSocket == kSocketInvalido)
        return true;
    SocketCerrarAbortivo(m_hSocket);
    m_hSocket = kSocketInvalido;
    m_bCierre = false;
    return true;
}

void CSocketTCP::Enviar(const void* datos, int bytes)
{
    if (datos && bytes > 0) {
        const auto* p = static_cast<const uint8_t*>(datos);
        m_aPendiente.insert(m_aPendiente.end(), p, p + bytes);
    }
    Vaciar();
}

void CSocketTCP::Vaciar()
{
    if (m_aPendiente.empty() || m_hSocket == kSocketInvalido)
        return;
    const int n = EnviarAlSocket(m_aPendiente.data(), static_cast<int>(m_aPendiente.size()));
    if (n <= 0)
        return;
    const size_t tomados = static_cast<size_t>(n) < m_aPendiente.size() ? static_cast<size_t>(n) : m_aPendiente.size();
    m_aPendiente.erase(m_aPendiente.begin(), m_aPendiente.begin() + static_cast<std::ptrdiff_t>(tomados));
}
