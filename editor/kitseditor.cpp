// The team editor's kits: templates, colour slots, loading and saving.
#include "editor/kitseditor.h"

#include <cstdio>
#include <cstring>

#include "editor/vistajugador3d.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/win/ficheros.h"
#include "simulator/presentation/aparienciahumana.h"

namespace {

constexpr int kAnchoCuerpo = 256, kAltoCuerpo = 256;
constexpr int kAnchoDorsal = 128, kAltoDorsal = 64;
// The back is the shirt's rectangle of 97 x 64 at (157, 8).
constexpr int kXDorsal = 157, kYDorsal = 8, kAnchoCorte = 97;
const char* const kCarpetaKits = "simuldat\\texturas\\camisetas";

// The rectangles of the three parts never overlap, so changing one part leaves the others' pixels
// alone. The corner from x 177 and y 174 on belongs to none: no template change touches it and no
// comparison looks at it.
const CKitsEditor::SRegion kCamiseta[] = {{0, 0, 157, 102}, {157, 0, 256, 102}, {0, 174, 95, 256}};
const CKitsEditor::SRegion kPantalon[] = {{54, 102, 202, 174}, {202, 102, 256, 174}, {0, 102, 54, 174}};
const CKitsEditor::SRegion kMedias[] = {{95, 174, 177, 256}};

std::string FormatoKit(const char* formato, int n)
{
    char b[128];
    std::snprintf(b, sizeof b, formato, n);
    return b;
}

}  // namespace

const uint8_t CKitsEditor::kColores[kNumColores][3] = {
    {255, 255, 255}, {80, 80, 80},   {0, 0, 0},     {210, 0, 0},   {140, 20, 20},  {212, 96, 0},
    {180, 64, 40},   {255, 220, 0},  {212, 128, 0}, {40, 160, 60}, {20, 128, 40},  {20, 90, 32},
    {85, 160, 170},  {42, 64, 255},  {0, 0, 190},   {170, 95, 170}, {96, 48, 128}};
// Slots run part by part, three each: the shorts' second colour is slot 3 * 1 + 1 = 4, palette
// entry 1. Every entry from 0 to 8 appears once, so recolouring one slot never changes another
// slot's colour.
const uint8_t CKitsEditor::kIndicePaleta[9] = {4, 7, 8, 0, 1, 5, 2, 3, 6};

const CKitsEditor::SRegion* CKitsEditor::Regiones(int parte, int& n)
{
    switch (parte) {
    case 1: n = 3; return kPantalon;
    case 2: n = 1; return kMedias;
    default: n = 3; return kCamiseta;
    }
}

std::string CKitsEditor::RutaPlantilla(int numero, bool portero)
{
    return FormatoKit(portero ? "graficos\\editor_equipos\\plantillas_camisetas\\portero%1d.gif"
                              : "graficos\\editor_equipos\\plantillas_camisetas\\camiseta%02d.gif",
                      numero);
}

// Id 12347 gives 7 + 1 = 8 and id 20 gives 1. The result stays within 1 to 10, and a negative id
// counts as 0.
int CKitsEditor::NumeroPortero(int idEquipo)
{
    return (idEquipo < 0 ? 0 : idEquipo % 100000) % 10 + 1;
}

int CKitsEditor::CargarPlantillas()
{
    int n = 0;
    for (int i = 0; i < kNumPlantillas; ++i)
        n += LeerGIF(RutaPlantilla(i + 1, false).c_str(), m_aPlantillas[i], kAnchoCuerpo, kAltoCuerpo) &&
             m_aPlantillas[i].Depth() == 8;
    for (int i = 0; i < kNumPlantillasPortero; ++i)
        n += LeerGIF(RutaPlantilla(i + 1, true).c_str(), m_aPlantillasPortero[i], kAnchoCuerpo, kAltoCuerpo) &&
             m_aPlantillasPortero[i].Depth() == 8;
    return n;
}

bool CKitsEditor::PlantillaCargada(int i, bool portero) const
{
    if (i < 0 || i >= (portero ? kNumPlantillasPortero : kNumPlantillas))
        return false;
    return !(portero ? m_aPlantillasPortero[i] : m_aPlantillas[i]).IsEmpty();
}

// Pixels are palette indexes, so the back needs the body's palette as well as its rectangle. It is
// cut again after the body's pixels change; a recolouring goes through PonerColorPaleta, which
// updates both pictures.
void CKitsEditor::CortarDorsal(SKit& kit)
{
    if (kit.dorsal.Width() != kAnchoDorsal || kit.dorsal.Height() != kAltoDorsal || kit.dorsal.Depth() != 8)
        kit.dorsal.Create(kAnchoDorsal, kAltoDorsal, 8);
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = kit.cuerpo.GetPaletteEntry(i);
    kit.dorsal.SetPalette(paleta, 256);
    int pasoC = 0, pasoD = 0;
    const uint8_t* c = kit.cuerpo.Lock(&pasoC);
    uint8_t* d = kit.dorsal.Lock(&pasoD);
    // The cut reads columns 157 to 253 and rows 8 to 71, so a smaller body is refused before the
    // copy can read past its end.
    if (!c || !d || kit.cuerpo.Width() < kXDorsal + kAnchoCorte || kit.cuerpo.Height() < kYDorsal + kAltoDorsal)
        return;
    for (int y = 0; y < kAltoDorsal; ++y)
        std::memcpy(d + static_cast<std::ptrdiff_t>(y) * pasoD,
                    c + static_cast<std::ptrdiff_t>(y + kYDorsal) * pasoC + kXDorsal, kAnchoCorte);
}

// The answer tells a kit read from its file (true) from one built here (false). A built kit gets
// no mark, so Grabar does not write it until an arrow changes it.
bool CKitsEditor::CargarKit(SKit& kit, const std::string& ruta, const CGFXSurface& plantilla)
{
    if (LeerGIF(ruta.c_str(), kit.cuerpo, kAnchoCuerpo, kAltoCuerpo) && kit.cuerpo.Depth() == 8) {
        CortarDorsal(kit);
        LeerColores(kit.cuerpo);
        return true;
    }
    // A new kit: the template with its palette, then the slots' current colours.
    kit.cuerpo.Create(kAnchoCuerpo, kAltoCuerpo, 8);
    CColor paleta[256];
    for (int i = 0; i < 256; ++i)
        paleta[i] = plantilla.GetPaletteEntry(i);
    // The whole palette comes over first: the slots then recolour entries 0 to 8, and the rest
    // keep the template's colours.
    kit.cuerpo.SetPalette(paleta, 256);
    int pasoC = 0;
    uint8_t* c = kit.cuerpo.Lock(&pasoC);
    const uint8_t* p = plantilla.Bits();
    if (c && p && plantilla.Width() == kAnchoCuerpo && plantilla.Height() == kAltoCuerpo)
        for (int y = 0; y < kAltoCuerpo; ++y)
            std::memcpy(c + static_cast<std::ptrdiff_t>(y) * pasoC,
                        p + static_cast<std::ptrdiff_t>(y) * plantilla.Pitch(), kAnchoCuerpo);
    CortarDorsal(kit);
    for (int s = 0; s < 9; ++s)
        PonerColorPaleta(kit, s, kIndicePaleta[s]);
    return false;
}

void CKitsEditor::Cargar(int idEquipo)
{
    for (auto& kit : m_aPlantilla)
        for (int& p : kit)
            p = 0;
    m_bModificada = m_bLocal = m_bVisitante = m_bPortero = false;
    // Colour indexes: black, dark grey and white for each part, which a new kit takes when no kit
    // before it was read.
    static const uint8_t kPorDefecto[9] = {2, 1, 0, 2, 1, 0, 2, 1, 0};
    std::memcpy(m_aColorRanura, kPorDefecto, sizeof m_aColorRanura);
    // Without the kits' folder nothing is read or built.
    if (!EsCarpeta(kCarpetaKits))
        return;
    CargarKit(m_aKits[kPortero], KitDeEquipo(idEquipo, 2).sCamiseta, m_aPlantillasPortero[0]);
    CargarKit(m_aKits[kLocal], KitDeEquipo(idEquipo, 0).sCamiseta, m_aPlantillas[0]);
    CargarKit(m_aKits[kVisitante], KitDeEquipo(idEquipo, 1).sCamiseta, m_aPlantillas[0]);
    ReconocerPlantillas();
}

// Compares palette indexes, not colours, so a recoloured kit still matches its template. All the
// part's rectangles must be equal, byte for byte. When only templates 2 and 5 draw the socks
// alike, a preference of 5 gives 5 and no preference gives 2.
int CKitsEditor::ReconocerPlantilla(const SKit& kit, int parte, bool portero, int preferida) const
{
    const CGFXSurface& c = kit.cuerpo;
    if (c.IsEmpty() || c.Depth() != 8 || c.Width() != kAnchoCuerpo || c.Height() != kAltoCuerpo || !c.Bits())
        return -1;
    int n = 0;
    const SRegion* r = Regiones(parte, n);
    const int numero = portero ? kNumPlantillasPortero : kNumPlantillas;
    auto igual = [&](int i) {
        if (i < 0 || i >= numero)
            return false;
        const CGFXSurface& t = portero ? m_aPlantillasPortero[i] : m_aPlantillas[i];
        if (t.IsEmpty() || t.Depth() != 8 || t.Width() != kAnchoCuerpo || t.Height() != kAltoCuerpo || !t.Bits())
            return false;
        for (int k = 0; k < n; ++k)
            for (int y = r[k].y0; y < r[k].y1; ++y)
                if (std::memcmp(c.Bits() + static_cast<std::ptrdiff_t>(y) * c.Pitch() + r[k].x0,
                                t.Bits() + static_cast<std::ptrdiff_t>(y) * t.Pitch() + r[k].x0,
                                static_cast<size_t>(r[k].x1 - r[k].x0)) != 0)
                    return false;
        return true;
    };
    if (igual(preferida))
        return preferida;
    for (int i = 0; i < numero; ++i)
        if (igual(i))
            return i;
    return -1;
}

void CKitsEditor::ReconocerPlantillas()
{
    for (int k : {kLocal, kVisitante, kPortero}) {
        const bool portero = k == kPortero;
        // The shirt goes first because its result is the preference for the other two parts.
        m_aPlantilla[k][0] = ReconocerPlantilla(m_aKits[k], 0, portero);
        for (int parte = 1; parte < 3; ++parte)
            m_aPlantilla[k][parte] = ReconocerPlantilla(m_aKits[k], parte, portero, m_aPlantilla[k][0]);
    }
}

// Marks the kit on show, so it must be called with the same `portero` and selection as the change
// itself: Grabar writes only marked kits.
void CKitsEditor::MarcarKit(bool portero)
{
    (portero ? m_bPortero : m_nEquipacion ? m_bVisitante : m_bLocal) = true;
    m_bModificada = true;
}

// With a goalkeeper on show the flip is kept for the next outfield player, and the files written
// are still the goalkeeper's.
void CKitsEditor::CambiarEquipacion(bool portero)
{
    m_nEquipacion = m_nEquipacion ? 0 : 1;
    EscribirTemporalesEnVista(portero);
}

void CKitsEditor::CambiarParte(int paso)
{
    // The remainder takes the dividend's sign, so 3 is added before the second one: part 0 with
    // step -1 gives -1, then 2.
    m_nParte = ((m_nParte + paso) % 3 + 3) % 3;
}

void CKitsEditor::CambiarPlantilla(bool portero, int paso)
{
    // A reference into the table of noted templates: the assignment below also records the new
    // choice that Plantilla and PlantillaPortero return.
    int& i = m_aPlantilla[KitEnVista(portero)][m_nParte];
    const int n = portero ? kNumPlantillasPortero : kNumPlantillas;
    // A part made of no template starts from the first (forward) or the last (back).
    i = i < 0 ? (paso > 0 ? 0 : n - 1) : ((i + paso) % n + n) % n;
    MarcarKit(portero);
    SKit& kit = m_aKits[KitEnVista(portero)];
    AplicarPlantilla(kit, portero ? m_aPlantillasPortero[i] : m_aPlantillas[i]);
    EscribirTemporales(kit);
}

// Steps through the 17 colours with wrap-around: from colour 0, step -1 gives 16. Only palette
// entries change, so the noted templates stay valid.
void CKitsEditor::CambiarColor(bool portero, int k, int paso)
{
    if (k < 0 || k > 2)
        return;
    const int s = 3 * m_nParte + k;
    m_aColorRanura[s] = static_cast<uint8_t>(((m_aColorRanura[s] + paso) % kNumColores + kNumColores) % kNumColores);
    SKit& kit = m_aKits[KitEnVista(portero)];
    PonerColorPaleta(kit, s, kIndicePaleta[s]);
    MarcarKit(portero);
    EscribirTemporales(kit);
}

// Copies only the current part's rectangles and leaves the palette alone, so the part appears in
// the colours the kit already has. Nothing is copied unless both pictures are 8-bit and 256 x 256,
// the size the rectangles are measured in.
void CKitsEditor::AplicarPlantilla(SKit& kit, const CGFXSurface& plantilla) const
{
    int pasoC = 0;
    uint8_t* c = kit.cuerpo.Lock(&pasoC);
    const uint8_t* p = plantilla.Bits();
    if (!c || !p || plantilla.Depth() != 8 || plantilla.Width() != kAnchoCuerpo || plantilla.Height() != kAltoCuerpo ||
        kit.cuerpo.Width() != kAnchoCuerpo || kit.cuerpo.Height() != kAltoCuerpo || kit.cuerpo.Depth() != 8)
        return;
    int n = 0;
    const SRegion* r = Regiones(m_nParte, n);
    for (int i = 0; i < n; ++i)
        for (int y = r[i].y0; y < r[i].y1; ++y)
            std::memcpy(c + static_cast<std::ptrdiff_t>(y) * pasoC + r[i].x0,
                        p + static_cast<std::ptrdiff_t>(y) * plantilla.Pitch() + r[i].x0,
                        static_cast<size_t>(r[i].x1 - r[i].x0));
    CortarDorsal(kit);
}

// The body and the back have separate palettes, so both take the new colour; otherwise the back
// would differ from the rest of the shirt.
void CKitsEditor::PonerColorPaleta(SKit& kit, int ranura, int indice) const
{
    if (ranura < 0 || ranura > 8 || indice < 0 || indice > 255)
        return;
    const uint8_t* rgb = kColores[m_aColorRanura[ranura] % kNumColores];
    for (CGFXSurface* s : {&kit.cuerpo, &kit.dorsal}) {
        if (s->IsEmpty() || s->Depth() != 8)
            continue;
        CColor paleta[256];
        for (int i = 0; i < 256; ++i)
            paleta[i] = s->GetPaletteEntry(i);
        paleta[indice] = CColor(rgb[0], rgb[1], rgb[2]);
        s->SetPalette(paleta, 256);
    }
}

void CKitsEditor::Colores(const SKit& kit, CColor out[3]) const
{
    for (int k = 0; k < 3; ++k)
        out[k] = kit.cuerpo.GetPaletteEntry(kIndicePaleta[3 * m_nParte + k]);
}

// A colour outside the table leaves its slot at 0, which is white; the picture's own palette is
// not changed here.
void CKitsEditor::LeerColores(const CGFXSurface& cuerpo)
{
    for (int s = 0; s < 9; ++s) {
        const CColor e = cuerpo.GetPaletteEntry(kIndicePaleta[s]);
        m_aColorRanura[s] = 0;
        for (int c = 0; c < kNumColores; ++c)
            if (e.R() == kColores[c][0] && e.G() == kColores[c][1] && e.B() == kColores[c][2]) {
                m_aColorRanura[s] = static_cast<uint8_t>(c);
                break;
            }
    }
}

bool CKitsEditor::EscribirTemporales(const SKit& kit) const
{
    if (!EsCarpeta(CVistaJugador3D::kCarpetaTemporal))
        CreateDirectoryA(CVistaJugador3D::kCarpetaTemporal);
    // Both files are attempted even when the first fails, and VestirVista turns to the team's own
    // files when the answer is false.
    const bool c = kit.cuerpo.SaveGIF(CVistaJugador3D::kTemporal);
    const bool d = kit.dorsal.SaveGIF(CVistaJugador3D::kTemporalDorsal);
    return c && d;
}

void CKitsEditor::BorrarTemporales()
{
    DeleteFileA(CVistaJugador3D::kTemporal);
    DeleteFileA(CVistaJugador3D::kTemporalDorsal);
    // Only an empty folder goes: anything else a user put there stays.
    RemoveDirectoryA(CVistaJugador3D::kCarpetaTemporal);
}

bool CKitsEditor::Grabar(int idEquipo, std::string* fallida, int* error)
{
    bool bien = true;
    // Ids keep their last five digits: 100123 becomes 123, saved as ca0123.gif and da0123.gif,
    // while 12345 gives ca12345.gif because %04d sets only a minimum width.
    const int id = idEquipo < 0 ? 0 : idEquipo % 100000;
    auto guardar = [&](const CGFXSurface& imagen, const std::string& ruta) {
        if (imagen.SaveGIF(ruta.c_str()))
            return;
        // `bien` is still true only at the first failure, so later ones do not overwrite the path
        // or the error number; that is why it is cleared last.
        if (bien && fallida)
            *fallida = ruta;
        if (bien && error)
            *error = ErrorUltimaEscritura();
        bien = false;
    };
    auto grabar = [&](const SKit& kit, const std::string& cuerpo, const std::string& dorsal) {
        guardar(kit.cuerpo, cuerpo);
        guardar(kit.dorsal, dorsal);
    };
    const std::string cam = std::string(kCarpetaKits) + "\\";
    if (m_bModificada) {
        if (m_bPortero) {
            // Teams 7 and 17 both give 8, so saving either team's goalkeeper kit replaces
            // ropaport08.gif for both.
            const int n = NumeroPortero(id);
            grabar(m_aKits[kPortero], cam + FormatoKit("ropaport%02d.gif", n), cam + FormatoKit("dorsalport%02d.gif", n));
        }
        if (m_bLocal) {
            grabar(m_aKits[kLocal], cam + FormatoKit("a\\ca%04d.gif", id), cam + FormatoKit("a\\da%04d.gif", id));
            grabar(m_aKits[kLocal], cam + FormatoKit("backup\\a\\ca%04d.gif", id),
                   cam + FormatoKit("backup\\a\\da%04d.gif", id));
        }
        if (m_bVisitante) {
            grabar(m_aKits[kVisitante], cam + FormatoKit("b\\cb%04d.gif", id), cam + FormatoKit("b\\db%04d.gif", id));
            grabar(m_aKits[kVisitante], cam + FormatoKit("backup\\b\\cb%04d.gif", id),
                   cam + FormatoKit("backup\\b\\db%04d.gif", id));
        }
    }
    // After one failure every mark stays, so the next save also writes again the kits that had
    // succeeded.
    if (bien)
        m_bModificada = m_bLocal = m_bVisitante = m_bPortero = false;
    return bien;
}
