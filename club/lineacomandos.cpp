// CLineaComandos: the split of the command line.
#include "club/lineacomandos.h"

void CLineaComandos::Dividir(const char* texto)
{
    m_nNum = 0;
    int escrito = 0;
    bool abierto = false;
    bool comillas = false;
    // Windows-1252 has no double-byte lead bytes, so every character is
    // examined on its own.
    for (int i = 0; texto && texto[i] != '\0' && i < kMaxCaracteres; ++i) {
        const char c = texto[i];
        if (c == ' ' && !comillas) {
            if (abierto) {
                m_szBuffer[escrito++] = '\0';
                abierto = false;
            }
            continue;
        }
        if (!abierto) {
            // Arguments past the table's 64 are dropped with their characters.
            if (m_nNum >= static_cast<uint32_t>(kMaxArgumentos))
                break;
            m_apArgumentos[m_nNum++] = m_szBuffer + escrito;
            abierto = true;
        }
        if (c == '"')
            comillas = !comillas;
        m_szBuffer[escrito++] = c;
    }
    if (abierto)
        m_szBuffer[escrito++] = '\0';
}

const char* CLineaComandos::GetArgumento(uint32_t i) const
{
    return (i >= 1 && i <= m_nNum) ? m_apArgumentos[i - 1] : "";
}
