// The drawn scoreboard: strip sprites on the board texture, crests, names, score and scorer boxes.
#include "simulator/presentation/marcador3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/ficheros.h"
#include "simulator/simulador.h"

namespace {

const char* const kTexturaMarcador3D = "Simuldat\\menus\\marcador.gif";
const char* const kEscudosMarcador3D[2] = {"escudo 1", "escudo 2"};
const char* const kEscudoGenerico3D = "DBDat\\MiniEsc\\EQ980000.bmp";

// Screen and texture areas {x from, x to, y from, y to} of the strip's pieces and the crests.
const SArea3D kPantallaTira3D[3] = {{0.0f, 0.4f, 0.8375f, 1.0f}, {0.4f, 0.8f, 0.8375f, 1.0f}, {0.8f, 1.0f, 0.8375f, 1.0f}};
// In 256ths the pieces take rows 0 to 78, 79 to 156 and 157 to 234 of the board texture, so one
// row parts each from the next. The third piece takes about half the texture's width because it
// fills 0.2 of the screen's width where the others fill 0.4.
const SArea3D kTexturaTira3D[3] = {{0.0f, 1.0f, 0.0f, 0.3046875f},
                                   {0.0f, 1.0f, 0.30859375f, 0.609375f},
                                   {0.00390625f, 0.5f, 0.61328125f, 0.9140625f}};
// In the 640 x 480 layout these are columns 0 to 61 and 580 to 639, rows 415 to 479. Both lie
// inside the strip, whose top edge is at row 402 (0.8375 x 480).
const SArea3D kPantallaEscudos3D[2] = {{0.0f, 0.0953125f, 0.8645833f, 0.9979167f},
                                       {0.90625f, 0.9984375f, 0.8645833f, 0.9979167f}};
// Three quarters of the 64 texels across, so columns 0 to 47 of the crest are shown, over the
// texture's full height.
const SArea3D kTexturaEscudo3D = {0.0f, 0.75f, 0.0f, 1.0f};

// The 640 x 480 layout's truncated scaling.
int Escala3D(float v, float s)
{
    return static_cast<int>(v * s);
}

}  // namespace

// Zeros are put in front and the last four characters kept: 45 gives "00045" and so "0045", while
// 12345 gives "00012345" and so "2345". Identifier 0 names the same file as the generic crest.
std::string FicheroEscudoMarcador(uint16_t equipo)
{
    char numero[16];
    std::snprintf(numero, sizeof numero, "000%u", static_cast<unsigned>(equipo));
    const std::string n = numero;
    const std::string ruta = "DBDat\\MiniEsc\\EQ98" + n.substr(n.size() - 4) + ".BMP";
    return ExisteRuta(ruta.c_str()) ? ruta : kEscudoGenerico3D;
}

// Falls back to `nombre` when no team list is loaded, when the list has no club of that id or when
// its short name is empty. A null `nombre` comes back as an empty string.
std::string NombreCortoMarcador(uint16_t equipo, const char* nombre)
{
    if (const CListaEquipos* lista = CContextoJuego::m_pListaEquipos)
        if (const CEquipo* e = lista->GetEquipo(equipo); e && *e->GetNombreCorto())
            return e->GetNombreCorto();
    return nombre ? nombre : "";
}

std::string NombreQueCabeMarcador(uint16_t equipo, const char* nombre, int ancho)
{
    const char* n = nombre ? nombre : "";
    // Measured in the face Preparar gives the board's texts; another face there would make this
    // test wrong. The short name is returned unmeasured, so it may still be wider than `ancho`.
    return FuenteHelneb11.Medida(n).cx <= ancho ? std::string(n) : NombreCortoMarcador(equipo, n);
}

std::string LineaGoleadores(const std::vector<std::string>& lineas)
{
    std::string r;
    for (const std::string& l : lineas) {
        // The break depends on the text joined so far, not on the position: {"A", "", "B"} gives
        // "A", an empty line and "B", but empty lines at the start leave no break.
        if (!r.empty())
            r += "\n";
        r += l;
    }
    return r;
}

CMarcador3D::CMarcador3D(CSimulador* sim) : m_pSim(sim)
{
    Create("g");
    for (CMenuTexto* c : {&m_CajaLocal, &m_CajaVisitante}) {
        c->Texto().Create("", " ");
        c->Texto().PonEstado(OPC3D_TEXTO);
    }
    // All four texts are created here because Preparar creates only the two names again; the
    // scores keep this state and take their numbers in Dibuja.
    for (CGFX3DMenuOption& o : m_aTextos) {
        o.Create("", " ");
        o.PonEstado(OPC3D_TEXTO);
    }
    Preparar();
}

CMarcador3D::~CMarcador3D()
{
    Destroy();
}

void CMarcador3D::Destroy()
{
    // One counter serves every board, so a board made after another was deleted cannot repeat its
    // serial. Preparar passes through here too, which gives a rebuilt strip a different key in
    // Dibuja.
    static unsigned s_nSeries = 0;
    m_nSerie = ++s_nSeries;
    for (CGFX3DSprite& s : m_aTira)
        s.Destroy();
    for (CGFX3DSprite& s : m_aEscudos)
        s.Destroy();
    for (const char* e : kEscudosMarcador3D)
        gfxTextureList.ReleaseTexture(e);
    m_bMarcaPenalti = 0;
}

void CMarcador3D::Preparar()
{
    // The old crests are released by name before new ones are added under the same two names.
    Destroy();
    PonerTextoMenu3D(&m_CajaLocal, " ");
    PonerTextoMenu3D(&m_CajaVisitante, " ");
    m_bGoleadoresLocal = m_bGoleadoresVisitante = 0;
    CGFX3DTexture* tira = gfxTextureList.GetTexture(kTexturaMarcador3D);
    for (int i = 0; i < 3; ++i)
        m_aTira[i].Create(0xFFFFFFFFu, kPantallaTira3D[i], tira, kTexturaTira3D[i]);
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
    for (int lado = 0; lado < 2; ++lado) {
        // The crest at the top left of a 64 x 64 texture.
        CGFXSurface escudo, textura;
        const std::string fichero = FicheroEscudoMarcador(c ? c->m_aEquipos[lado].m_nId : 0);
        CGFX3DTexture* t = nullptr;
        if (escudo.Create(fichero.c_str()) && textura.Create(64, 64, 32)) {
            // A crest smaller than 64 x 64 leaves black around it; a larger one is cut at 64 by
            // the loops' limits.
            textura.FillRect(textura.Rect(), CColor(0, 0, 0));
            for (int y = 0; y < std::min(64, escudo.Height()); ++y)
                for (int x = 0; x < std::min(64, escudo.Width()); ++x) {
                    const uint32_t p = escudo.ColorVisible(x, y);
                    textura.SetPixel(x, y, CColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
                }
            t = gfxTextureList.Anyade(kEscudosMarcador3D[lado], textura);
        }
        // When the crest could not be read `t` is still null: the sprite is created all the same
        // and Dibuja passes over it for want of a texture.
        m_aEscudos[lado].Create(0xFFFFFFFFu, kPantallaEscudos3D[lado], t, kTexturaEscudo3D);
        // A whole name longer than its window ran over the score's boxes.
        const std::string nombre =
            c ? NombreQueCabeMarcador(c->m_aEquipos[lado].m_nId, c->m_aEquipos[lado].m_pszNombre, kAnchoNombreMarcador3D) : "";
        m_aTextos[lado].Create("", nombre.c_str(), 0, 0, -1, -1);
        m_aTextos[lado].PonEstado(OPC3D_TEXTO);
    }
    m_bMarcaPenalti = 0;
    for (CGFX3DMenuOption& o : m_aTextos)
        o.PonFuente(&FuenteHelneb11);
    // Gives back what GetTexture took above, once the three pieces have been created with it.
    if (tira)
        gfxTextureList.Release(tira);
}

// Shared by both sides, which pass their own line, box and mark. With "A 12" held and the penalty
// mark set, adding "B 30" gives "A 12", a break and "B 30 p"; the mark is cleared at once so that
// the next scorer on either side does not take it.
void CMarcador3D::AniadirGoleador(std::string& linea, CMenuTexto& caja, uint8_t& marca, const char* texto)
{
    if (!linea.empty())
        linea += "\n";
    linea += texto ? texto : "";
    if (m_bMarcaPenalti) {
        linea += " p";
        m_bMarcaPenalti = 0;
    }
    PonerTextoMenu3D(&caja, linea.c_str());
    caja.AjustarTamanio();
    marca = 1;
}

void CMarcador3D::AniadirGoleadorLocal(const char* texto)
{
    AniadirGoleador(m_sLineaLocal, m_CajaLocal, m_bGoleadoresLocal, texto);
}

void CMarcador3D::AniadirGoleadorVisitante(const char* texto)
{
    AniadirGoleador(m_sLineaVisitante, m_CajaVisitante, m_bGoleadoresVisitante, texto);
}

void CMarcador3D::Dibuja(CGFX3DDevice& d)
{
    const int W = d.Width(), H = d.Height();
    if (!Visible() || W < 640)
        return;
    // The factors are 1/640 and 1/480, so sizes and places below are written in the 640 x 480
    // layout: at 1280 pixels wide, column 82 falls on 164.
    const float sx = static_cast<float>(W) * 0.0015625f, sy = static_cast<float>(H) * 0.0020833334f;
    const int Y = this->Y(), base = Escala3D(402.0f, sy);
    if (m_pSim) {
        char n[16];
        std::snprintf(n, sizeof n, "%d", m_pSim->m_aEquipos[0].m_nGoles);
        m_aTextos[2].PonTexto(n);
        std::snprintf(n, sizeof n, "%d", m_pSim->m_aEquipos[1].m_nGoles);
        m_aTextos[3].PonTexto(n);
    }
    // The sizes are worked out after the scores are set and before `lugares` is filled, since the
    // places depend on each text's width and height.
    for (CGFX3DMenuOption& o : m_aTextos) {
        o.PonPosicion(0, base);
        o.DeterminaTamanio();
    }
    // Where each text goes: the names within the strip's windows, the scores centred in theirs.
    const auto lugar = [&](const CGFX3DMenuOption& o, int x, int top, int bottom) {
        return CPunto(x, Escala3D(static_cast<float>(top + Y + (bottom - top - o.AltoTexto()) / 2), sy));
    };
    // The away name is set from its right end: 100 wide, it starts at 570 - 100 - 10 = 460. A home
    // score 11 wide starts at 276 + (31 - 11) / 2 = 286.
    const CPunto lugares[4] = {
        lugar(m_aTextos[0], Escala3D(72.0f + 10.0f, sx), 39, 72),
        lugar(m_aTextos[1], Escala3D(static_cast<float>(570 - m_aTextos[1].AnchoTexto() - 10), sx), 39, 72),
        lugar(m_aTextos[2], Escala3D(static_cast<float>(276 + (307 - 276 - m_aTextos[2].AnchoTexto()) / 2), sx), 38, 73),
        lugar(m_aTextos[3], Escala3D(static_cast<float>(350 + (378 - 350 - m_aTextos[3].AnchoTexto()) / 2), sx), 38, 73)};
    // The strip with its crests, names and score, each piece in its order: the rows it covers are
    // the same picture after picture until one of them changes, and the device keeps them.
    const auto cada = [&](const auto& sprite, const auto& texto) {
        for (const CGFX3DSprite& s : m_aTira)
            sprite(s);
        for (const CGFX3DSprite& s : m_aEscudos)
            if (s.Textura())
                sprite(s);
        for (int i = 0; i < 4; ++i)
            texto(m_aTextos[i], lugares[i]);
    };
    const int tapadas = FilasTapadas(d);
    if (tapadas > 0) {
        std::string clave = "marcador " + std::to_string(m_nSerie) + "\n";
        cada([&](const CGFX3DSprite& s) { s.AnyadeClave(clave); },
             [&](const CGFX3DMenuOption& o, const CPunto& p) { o.AnyadeClavePrimerPlano(clave, p.x, p.y); });
        d.EmpiezaFilasGuardadas(clave, H - tapadas);
    }
    cada([&](const CGFX3DSprite& s) { s.Dibuja(d); },
         [&](const CGFX3DMenuOption& o, const CPunto& p) { o.DibujaPrimerPlano(d, p.x, p.y); });
    // The rows are closed before the scorer boxes are drawn, as those stand above the strip and
    // are not in the key.
    if (tapadas > 0)
        d.TerminaFilasGuardadas();
    // The scorer boxes above the strip's ends.
    const auto caja = [&](CMenuTexto& c, uint8_t marca, const std::string& linea, bool derecha) {
        if (!marca && linea.empty())
            return;
        PonerTextoMenu3D(&c, linea.c_str());
        c.AjustarTamanio();
        // The 78 is the strip's height in the layout (480 - 402), scaled by `sy`; the last 1
        // leaves the already scaled result as it is and only truncates it.
        c.PonPosicion(derecha ? W - c.Ancho() - 1 : 0, Escala3D(static_cast<float>(H - (Alto() + c.Alto() + 1)) - 78.0f * sy, 1.0f));
        c.PonVisible(true);
        c.Dibuja(d);
    };
    caja(m_CajaLocal, m_bGoleadoresLocal, m_sLineaLocal, false);
    caja(m_CajaVisitante, m_bGoleadoresVisitante, m_sLineaVisitante, true);
}

int CMarcador3D::FilasTapadas(CGFX3DDevice& d) const
{
    const int W = d.Width(), H = d.Height();
    if (!Visible() || W < 640)
        return 0;
    // The pieces side by side from the left edge to the right one, each down to the bottom.
    float x = 0.0f, arriba = 0.0f;
    for (const CGFX3DSprite& s : m_aTira) {
        const SArea3D& a = s.AreaPantalla();
        // The pieces must come in order from left to right: each has to start no further right
        // than the point reached, 0 to 0.4, 0.8 and then 1. A gap, a piece that is not opaque or
        // one that stops short of the bottom gives 0.
        if (!s.Opaco() || a.x0 > x || a.y1 < 1.0f)
            return 0;
        x = std::max(x, a.x1);
        // The lowest of the top edges counts, so that a row is taken only when every piece covers
        // it.
        arriba = std::max(arriba, a.y0);
    }
    if (x < 1.0f)
        return 0;
    // A row is covered when its pixels' middles lie below the strip's top edge.
    const int primera = static_cast<int>(std::floor(arriba * static_cast<float>(H) - 0.5f)) + 1;
    return std::clamp(H - primera, 0, H);
}

std::vector<SCajaPartido> CMarcador3D::Cajas(CGFX3DDevice& d) const
{
    std::vector<SCajaPartido> cajas;
    const int W = d.Width(), H = d.Height();
    if (!Visible() || W < 640)
        return cajas;
    float arriba = 1.0f;
    // Here the highest top edge counts and is rounded up the screen, so a partly covered row is
    // included: at 1024 rows the box starts at 857, one row before FilasTapadas begins.
    for (const CGFX3DSprite& s : m_aTira)
        arriba = std::min(arriba, s.AreaPantalla().y0);
    cajas.push_back({0, static_cast<int>(std::floor(arriba * static_cast<float>(H))), W, H});
    // The boxes as the board's last drawing placed them (drawn while they have a line).
    const auto caja = [&](const CMenuTexto& c, uint8_t marca, const std::string& linea) {
        if ((marca || !linea.empty()) && c.Visible())
            cajas.push_back({c.X(), c.Y(), c.X() + c.Ancho(), c.Y() + c.Alto()});
    };
    caja(m_CajaLocal, m_bGoleadoresLocal, m_sLineaLocal);
    caja(m_CajaVisitante, m_bGoleadoresVisitante, m_sLineaVisitante);
    return cajas;
}

int FilasTapadasMarcador3D(CGFX3DDevice& d)
{
    // The cast gives null both when there is no menu "g" and when it is of another class.
    const auto* g = dynamic_cast<const CMarcador3D*>(ListaMenus.ObtenerMenu("g"));
    return g ? g->FilasTapadas(d) : 0;
}

CMarcador3D* ObtenerMarcador3D(CSimulador& sim)
{
    // A board already in the list is returned as it is, in any mode, and keeps the simulator it
    // was made with.
    if (CGFX3DMenu* g = ListaMenus.ObtenerMenu("g"))
        return dynamic_cast<CMarcador3D*>(g);
    if (sim.m_pControl && sim.m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido)
        return nullptr;
    auto* g = new CMarcador3D(&sim);
    g->PonNombre("g");
    g->PonActivado(false);
    // From here the list holds the board, and later calls find it there by its name.
    ListaMenus.AniadeMenu(g);
    return g;
}
