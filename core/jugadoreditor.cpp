// CJugador: the team editor's override files and the biography archive.
#include "core/jugador.h"

#include <cstring>

#include "core/claves.h"
#include "core/ficherodanado.h"
#include "core/ficheroseditor.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

constexpr int kNumAtributos = 22;
constexpr const char* kArchivoBiografias = "dbdat\\jug99022.fdi";

}  // namespace

bool CJugador::GrabarEditor(bool copia) const
{
    char ruta[64];
    RutaEditorJugador(ruta, sizeof(ruta), m_nId, copia);
    // The backup keeps the values from before the first edit.
    if (copia && CNXFile::ExisteFichero(ruta))
        return true;
    CNXWriteBinaryFile f;
    if (!EmpezarFicheroEditor(f, ruta, GetTamanoNombres(), GetNombre(), GetNombreCompleto()))
        return false;
    const uint8_t atributos[kNumAtributos] = {
        m_nAltura, m_nPeso, m_nPosicion, m_nPiel, m_nColorPelo, m_nTipoPelo, m_nTipoBarba,
        m_nVelocidad, m_nResistencia, m_nAgresividad, m_nCalidad, m_nRemate, m_nRegate, m_nPase, m_nTiro,
        m_nEntrada, m_nPortero, m_nPenaltis, m_nCornerIzq, m_nCornerDer, m_nFaltaIzq, m_nFaltaDer,
    };
    f.Write(atributos, kNumAtributos);
    return f.Close();
}

bool CJugador::LeerEditor(bool copia)
{
    char ruta[64];
    RutaEditorJugador(ruta, sizeof(ruta), m_nId, copia);
    // Everything is read before the player is touched: a short file or names
    // larger than the size it announces leave him as he was.
    CNXReadBinaryFile f;
    int n1 = 0;
    char* nombres = LeerNombresEditor(f, ruta, n1);
    if (!nombres) {
        return FicheroIlegible(ruta);
    }
    uint8_t a[kNumAtributos];
    if (f.Read(a, kNumAtributos) != kNumAtributos) {
        delete[] nombres;
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    LiberarNombres();
    m_pNombres = nombres;
    m_pszNombre = nombres;
    m_pszNombreCompleto = nombres + n1;
    m_nAltura = a[0];
    m_nPeso = a[1];
    m_nPosicion = a[2] < 18 ? a[2] : m_nPosicion;
    m_nPiel = a[3];
    m_nColorPelo = a[4];
    m_nTipoPelo = a[5];
    m_nTipoBarba = a[6];
    // Skills in the file's order, each as current and original value.
    static const int kOrden[NUM_CUALIDADES] = {CUALIDAD_VELOCIDAD, CUALIDAD_RESISTENCIA, CUALIDAD_AGRESIVIDAD,
                                               CUALIDAD_CALIDAD,   CUALIDAD_REMATE,      CUALIDAD_REGATE,
                                               CUALIDAD_PASE,      CUALIDAD_TIRO,        CUALIDAD_ENTRADA,
                                               CUALIDAD_PORTERO};
    for (int i = 0; i < NUM_CUALIDADES; ++i) {
        const uint8_t v = a[7 + i] > 99 ? 99 : a[7 + i];
        SetCualidad(kOrden[i], v);
        m_aOriginales[kOrden[i]] = v;
    }
    m_nPenaltis = a[17] > 99 ? 99 : a[17];
    m_nCornerIzq = a[18] > 99 ? 99 : a[18];
    m_nCornerDer = a[19] > 99 ? 99 : a[19];
    m_nFaltaIzq = a[20] > 99 ? 99 : a[20];
    m_nFaltaDer = a[21] > 99 ? 99 : a[21];
    ConstruirEnlace();
    return true;
}

void CJugador::LeerBiografia(uint32_t desplazamiento, char* buffer, int capacidad) const
{
    if (!buffer || capacidad <= 0)
        return;
    buffer[0] = '\0';
    if (desplazamiento == 0 || desplazamiento > static_cast<uint32_t>(INT32_MAX))
        return;
    CNXReadBinaryFile f;
    if (!f.OpenEx(kArchivoBiografias)) {
        FicheroIlegible(kArchivoBiografias);
        return;
    }
    uint16_t largo = 0;
    // A biography that lies past the file's end, or runs past it, is no biography: the file was
    // cut or damaged. Said (once), and the player goes on without one.
    if (!f.Seek(static_cast<int32_t>(desplazamiento)) || f.Read(largo) != 2 || f.GetSize() - f.GetPosition() < largo) {
        AvisarFicheroDanado(kArchivoBiografias, kDanadoSinContenido);
        return;
    }
    // The text is cut to the caller's buffer.
    const int copiar = largo < capacidad ? largo : capacidad - 1;
    if (f.Read(buffer, copiar) != copiar) {
        buffer[0] = '\0';
        return;
    }
    AplicarClaveTextos(buffer, copiar);
    buffer[copiar] = '\0';
    for (int i = 0; i < copiar; ++i)
        if (buffer[i] == '\r')
            buffer[i] = '\n';
}
