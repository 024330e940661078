// CEquipo: the three badge pictures of a team, loaded on first use; and the
// players' mini photos.
#include <cstdio>
#include <new>

#include "core/equipo.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

// Loads small club and player pictures from disk. The three badge getters load their picture on
// the first call and keep it in the team until LiberarEscudos, while CargarMiniFoto keeps nothing
// and loads anew each time.
constexpr const char* kCarpetaMini = "dbdat\\miniesc\\";
constexpr const char* kCarpetaNano = "dbdat\\nanoesc\\";
constexpr const char* kCarpetaRidi = "dbdat\\ridiesc\\";
constexpr int kProfundidadEscudos = 8;

}  // namespace

CGFXSurface* CEquipo::CargarEscudo(const char* carpeta) const
{
    CGFXSurface* escudo = NuevoObjeto<CGFXSurface>();
    char nombre[16];
    char ruta[64];
    std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", carpeta, NombreEscudo(m_nId, nombre, sizeof(nombre)));
    // A missing badge falls back to the picture of id 0. The surface is returned even if that
    // fails too, so the getter stores it and does not try the disk again.
    if (!escudo->Create(ruta, 0, 0, kProfundidadEscudos)) {
        // The picture of id 0 stands in; kept whatever it gives.
        std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", carpeta, NombreEscudo(0, nombre, sizeof(nombre)));
        escudo->Create(ruta, 0, 0, kProfundidadEscudos);
    }
    return escudo;
}

CGFXSurface* CEquipo::GetEscudoMini()
{
    if (!m_pEscudoMini)
        m_pEscudoMini = CargarEscudo(kCarpetaMini);
    return m_pEscudoMini;
}

CGFXSurface* CEquipo::GetEscudoNano()
{
    if (!m_pEscudoNano)
        m_pEscudoNano = CargarEscudo(kCarpetaNano);
    return m_pEscudoNano;
}

CGFXSurface* CEquipo::GetEscudoRidi()
{
    if (!m_pEscudoRidi)
        m_pEscudoRidi = CargarEscudo(kCarpetaRidi);
    return m_pEscudoRidi;
}

// Pointers handed out earlier by the getters are no longer valid after this. Resetting the members
// to null makes the next getter call load again.
void CEquipo::LiberarEscudos()
{
    delete m_pEscudoMini;
    delete m_pEscudoNano;
    delete m_pEscudoRidi;
    m_pEscudoMini = m_pEscudoNano = m_pEscudoRidi = nullptr;
}

CGFXSurface* CargarMiniFoto(uint32_t id)
{
    if (id >= 65534)
        return nullptr;
    char ruta[64];
    RutaMiniFoto(ruta, sizeof(ruta), id);
    if (!CNXFile::ExisteFichero(ruta))
        return nullptr;
    // The new surface is not stored here, so the caller has to delete it.
    CGFXSurface* foto = NuevoObjeto<CGFXSurface>();
    foto->Create(ruta, 0, -1, GFXGetDepth());
    return foto;
}
