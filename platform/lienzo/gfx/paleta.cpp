// CGFXPalette: loading a palette file and its darkened and lightened colours.
#include "platform/lienzo/gfx/paleta.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/lienzo/fichero.h"
#include "platform/win/ficherodatos.h"

namespace {
constexpr uint64_t kBytesPaleta = 768;
// Larger than any palette file with a header or trailer of its own: a palette is never read whole
// from a file that is something else.
constexpr uint64_t kMaxBytesPaleta = 1 << 20;
}  // namespace

CGFXPalette::CGFXPalette()
{
    for (int i = 0; i < 256; ++i)
        m_aBase[i] = m_aActual[i] = CColor(i, i, i);
}

bool CGFXPalette::Load(const char* nombre)
{
    m_sNombre = nombre ? nombre : "";
    if (m_sNombre.empty())
        return false;
    std::string ruta = m_sNombre;
    const size_t barra = ruta.find_last_of("\\/");
    if (ruta.find('.', barra == std::string::npos ? 0 : barra) == std::string::npos)
        ruta += ".pal";
    // The 256 colours' 768 bytes; what a longer file holds after them is passed over.
    std::vector<uint8_t> bytes;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerFicheroDatos(ruta.c_str(), bytes, &motivo, kBytesPaleta, kMaxBytesPaleta))
        return FicheroIlegiblePor(ruta.c_str(), motivo);
    for (int i = 0; i < 256; ++i)
        m_aBase[i] = m_aActual[i] = CColor(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
    return true;
}

void CGFXPalette::Set(int i, CColor c)
{
    if (i < 0 || i > 255 || c.EsNinguno())
        return;
    m_aBase[i] = m_aActual[i] = c;
}

CColor CGFXPalette::Get(int i) const { return i >= 0 && i < 256 ? m_aActual[i] : CColor(0, 0, 0); }
CColor CGFXPalette::GetBase(int i) const { return i >= 0 && i < 256 ? m_aBase[i] : CColor(0, 0, 0); }

void CGFXPalette::Darken(int nivel)
{
    const int n = std::clamp(nivel, 0, 256);
    for (int i = 0; i < 256; ++i) {
        const CColor& b = m_aBase[i];
        m_aActual[i] = CColor(b.R() * (256 - n) / 256, b.G() * (256 - n) / 256, b.B() * (256 - n) / 256);
    }
}

void CGFXPalette::Lighten(int nivel)
{
    const int n = std::clamp(nivel, 0, 256);
    for (int i = 0; i < 256; ++i) {
        const CColor& b = m_aBase[i];
        m_aActual[i] = CColor(b.R() + (255 - b.R()) * n / 256, b.G() + (255 - b.G()) * n / 256, b.B() + (255 - b.B()) * n / 256);
    }
}

void CGFXPalette::Restore() { std::copy(std::begin(m_aBase), std::end(m_aBase), std::begin(m_aActual)); }

void CGFXPalette::Apply(CGFXSurface& superficie) const
{
    if (superficie.Depth() == 8)
        superficie.SetPalette(m_aActual, 256);
}
