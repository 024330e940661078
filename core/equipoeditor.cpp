// CEquipo: the team editor's override file of the names and the stadium name.
#include "core/equipo.h"

#include <cstdio>
#include <cstring>

#include "core/estadio.h"
#include "core/ficherodanado.h"
#include "core/ficheroseditor.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"

bool CEquipo::GrabarEditor(bool copia) const
{
    char ruta[64];
    RutaEditorEquipo(ruta, sizeof(ruta), m_nId, copia);
    // The backup keeps the names from before the first edit.
    if (copia && CNXFile::ExisteFichero(ruta))
        return true;
    CNXWriteBinaryFile f;
    if (!EmpezarFicheroEditor(f, ruta, GetTamanoNombres(), GetNombre(), GetNombreCorto()))
        return false;
    char estadio[CEstadio::kTamNombre];
    std::snprintf(estadio, sizeof(estadio), "%s", m_pEstadio ? m_pEstadio->m_szNombre : "");
    f.Encode(estadio);
    return f.Close();
}

bool CEquipo::LeerEditor(bool copia)
{
    char ruta[64];
    RutaEditorEquipo(ruta, sizeof(ruta), m_nId, copia);
    // The whole file is read before the team is touched: names larger than
    // the size announced, or a short file, leave the team as it was.
    CNXReadBinaryFile f;
    int nLargo = 0;
    char* nombres = LeerNombresEditor(f, ruta, nLargo);
    if (!nombres) {
        return FicheroIlegible(ruta);
    }
    char estadio[CEstadio::kTamNombre];
    if (f.Decode(estadio, sizeof(estadio)) == 0) {
        delete[] nombres;
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    delete[] m_pNombres;
    m_pNombres = nombres;
    m_pNombre = nombres;
    m_pNombreCorto = nombres + nLargo;
    if (m_pEstadio)
        std::memcpy(m_pEstadio->m_szNombre, estadio, sizeof(estadio));
    ConstruirEnlaces();
    return true;
}
