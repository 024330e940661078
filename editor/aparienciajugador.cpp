// The team editor's animated footballer: set-up, scale, pictures, composed faces, gestures, ticks
// and drawing.
#include "editor/aparienciajugador.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"
#include "simulator/animacionessim.h"

namespace {

constexpr float kPiApa = 3.14159265358979f;
const char* const kCarpetaGenericasApa = "simuldat\\texturas\\caras\\genericas\\";

// An 8-bit picture of the file (of that size when given) as a 32-bit one; false when the file is
// missing, damaged or not such a picture.
bool LeerOchoBitsApa(const char* ruta, CGFXSurface& s, int ancho = 0, int alto = 0)
{
    // The target surface is created after the file has been read and accepted, so a refused file
    // leaves `s` as it was and the caller can try another path with the same surface.
    CGFXSurface ocho;
    if (!LeerGIF(ruta, ocho, ancho, alto))
        return false;
    if (!s.Create(ocho.Width(), ocho.Height(), 32))
        return false;
    s.DrawBitmap(ocho, 0, 0);
    return true;
}

// Multiplies a picture by its shading, screens it by its highlights (at 140/256) and, for a kit,
// draws the boot on it; missing shading pictures are left out.
void SombrearApa(CGFXSurface& s, const char* sombras, const char* brillos, const char* bota)
{
    // One surface serves for the three pictures in turn. The order matters: multiply darkens,
    // screen then lightens, and the boot goes on last so that neither step alters it.
    CGFXSurface capa;
    if (capa.Create(sombras))
        s.DoMultiplica(capa);
    if (capa.Create(brillos)) {
        capa.DoFactor(140);
        s.DoScreen(capa);
    }
    if (bota && capa.Create(bota))
        s.DrawBitmap(capa, 166, 174);
}

// Formats without a final %c simply ignore `b`; printf evaluates and drops surplus arguments. With
// "TP%c%d%c.gif", 'C', 1 and 'M' the result is the folder followed by "TPC1M.gif".
std::string FormatoApa(const char* formato, char a, int n, char b)
{
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, formato, a, n, b);
    return std::string(kCarpetaGenericasApa) + nombre;
}

// Adds or takes off whole turns until the angle lies in -pi..pi, both ends included: 3pi/2 becomes
// -pi/2.
float NormalizarApa(float a)
{
    while (a > kPiApa)
        a -= 2.0f * kPiApa;
    while (a < -kPiApa)
        a += 2.0f * kPiApa;
    return a;
}

}  // namespace

// A row's index must equal its position, since AvanzarGesto looks the current gesture up by it.
// Gestures of one kind must also sit next to each other, because a kind is kept as a first and
// last index. All five rows are followed by 3, the neutral face, which therefore repeats itself.
const CGestoCara CAparienciaJugador::kGestos[kNumGestos] = {
    {0, 3, "simuldat\\gestos\\enfado.pma", 0},      {1, 3, "simuldat\\gestos\\dolor.pma", 1},
    {2, 3, "simuldat\\gestos\\alegria.pma", 2},     {3, 3, "simuldat\\gestos\\cara neutra.pma", 3},
    {4, 3, "simuldat\\gestos\\grito.pma", 4},
};
const char* const CAparienciaJugador::kSubmodelos[kNumRanuras] = {"Cabeza", "Piel ", "Ropa", "Dorsal"};
const char* const CAparienciaJugador::kSombras = "simuldat\\texturas\\camisetas\\sombras.gif";
const char* const CAparienciaJugador::kBrillos = "simuldat\\texturas\\camisetas\\brillos.gif";
const char* const CAparienciaJugador::kSombrasDorsal = "simuldat\\texturas\\camisetas\\sombras_dorsal.gif";
const char* const CAparienciaJugador::kBrillosDorsal = "simuldat\\texturas\\camisetas\\brillos_dorsal.gif";
const char* const CAparienciaJugador::kBota = "simuldat\\texturas\\otros\\bota.bmp";
const char* const CAparienciaJugador::kKitGenerico = "simuldat\\texturas\\camisetas\\Varios\\a\\ca4303.gif";
const char* const CAparienciaJugador::kDorsalGenerico = "simuldat\\texturas\\camisetas\\Varios\\a\\da4303.gif";
int CAparienciaJugador::s_nCarasGenericas = 0;
// These starting values are what PrepararGestos works out from the present table, so ElegirGesto
// can be used before it has run.
int CAparienciaJugador::s_aRangos[kNumGestos][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};

CAparienciaJugador::CAparienciaJugador() = default;

CAparienciaJugador::~CAparienciaJugador()
{
    // The pictures go first: QuitarRanura unbinds from the mesh only while m_bCreada is set, and
    // Destruir clears that flag.
    QuitarTexturas();
    Destruir();
}

// Both parameters are ignored. Setting m_bMateriales is what makes Dibujar use this material
// instead of a default one, and what makes Crear build it again.
void CAparienciaJugador::CrearMateriales(bool, bool)
{
    m_Material = SMaterial3D();
    m_Material.difuso = {0.0f, 0.0f, 0.0f};
    m_Material.ambiente = {1.0f, 1.0f, 1.0f};
    m_Material.especular = {0.0f, 0.0f, 0.0f};
    const float g = 160.0f / 255.0f;
    m_Material.emisivo = {g, g, g};
    m_Material.fPotencia = 0.0f;
    m_bMateriales = true;
}

void CAparienciaJugador::Destruir()
{
    if (!m_bCreada)
        return;
    // The mesh lets go of the skeleton before either is destroyed. The picture slots are not
    // touched, which lets a later Crear put the same pictures on the new mesh.
    m_Malla.SetEsqueleto(nullptr);
    m_Malla.Destroy();
    m_Esq.Destroy();
    m_bCreada = false;
}

bool CAparienciaJugador::Crear(const CGFX3DMallaElastica& modelo, CGFX3DAnimacionPieza* pieza,
                               CAnimacionesSim* animaciones)
{
    // The old figure is torn down before the model is checked, so a false return leaves no figure
    // set up. `pieza` and `animaciones` are kept as plain pointers and must outlive their use
    // here.
    const bool materiales = m_bMateriales;
    Destruir();
    // A second set-up makes the materials again (the body would otherwise be drawn without its own).
    if (materiales)
        CrearMateriales(false, false);
    if (!modelo.Creada() || !m_Malla.Create(modelo))
        return false;
    m_Malla.ConfiguraSombra(0.001f, 0.65f);
    // The scale is set from scratch on the new mesh.
    m_Malla.Escala(C3DPoint(1.0f, 1.0f, 1.0f), C3DPoint(1.0f, 1.0f, 1.0f));
    // Both values lie above the limits, so PonerEscala clamps them to 180 and 90. That gives 90 *
    // 0.01 * 1.1 * 0.01 = 0.0099 across and about 0.00882 in height.
    PonerEscala(200.0f, 95.0f);
    m_Malla.Orientacion(0.0f, 0.0f, kPiApa / 2.0f);
    m_pPieza = pieza;
    m_pAnimaciones = animaciones;
    // With no animation playing, EncolarAnimacion skips its check for repeats, so a second set-up
    // can queue animation 0 again.
    m_nAnimacion = -1;
    m_nFrame = 0;
    if (animaciones && animaciones->Esqueleto() && m_Esq.Create(*animaciones->Esqueleto()))
        m_Malla.SetEsqueleto(&m_Esq);
    PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
    if (m_Esq.Creado()) {
        m_Esq.VaciaCola();
        PonerAnimacion(0, false, true);
        // The first queued animation plays at once.
        if (const ColaInfo* e = m_Esq.Edit()) {
            // The number is read before Pop takes the entry off the queue. If nothing was queued,
            // m_nAnimacion stays at -1 and Posar and Avanzar leave the skeleton alone.
            m_nAnimacion = e->nAnimacion;
            m_Esq.Pop();
        }
        Posar();
    }
    m_Malla.PonValorPieza(0.75f);
    if (pieza && pieza->GetNumGestos() > 0)
        m_Malla.SustituyePieza(CEsqHum::kCabeza, pieza);
    ElegirGesto(kGestoNeutro);
    // AplicarTexturas returns at once on a figure not yet created, so the flag has to be set
    // before the call.
    m_bCreada = true;
    AplicarTexturas();
    return true;
}

void CAparienciaJugador::PonerEscala(float altura, float peso)
{
    const float h = std::clamp(altura, 170.0f, 180.0f);
    const float w = std::clamp(peso, 80.0f, 90.0f);
    const float ancho = w * 0.01f * 1.1f * 0.01f;
    const float alto = h * 0.01f * 0.49019608f * 0.01f;
    const C3DPoint e(ancho, ancho, alto);
    // The same height and weight give exactly the same floats, so an unchanged scale is caught
    // here and the mesh is left alone. The clamps keep all three factors above zero, which the
    // reciprocals below rely on.
    if (e.x == m_Malla.Escala().x && e.y == m_Malla.Escala().y && e.z == m_Malla.Escala().z)
        return;
    m_Malla.Escala(e, C3DPoint(1.0f / e.x, 1.0f / e.y, 1.0f / e.z));
}

void CAparienciaJugador::PonerPosicion(const C3DPoint& p)
{
    const C3DPoint suelo(p.x, p.y, 0.0f);
    if (suelo.x != m_Malla.Posicion().x || suelo.y != m_Malla.Posicion().y || suelo.z != m_Malla.Posicion().z)
        m_Malla.Posicion(suelo);
}

// ---- pictures ------------------------------------------------------------------------------------

bool CAparienciaJugador::PonerRanura(int ranura, std::unique_ptr<CGFX3DTexture> t, const char* nombre)
{
    // The old picture is unbound before its texture is freed, so the mesh is not left pointing at
    // it. Before the figure exists the picture is merely stored, and AplicarTexturas binds it
    // later.
    QuitarRanura(ranura);
    m_apTexturas[ranura] = std::move(t);
    m_aNombres[ranura] = nombre;
    m_abPuesta[ranura] = true;
    if (m_bCreada)
        m_Malla.PonTexturaSubmodelo(kSubmodelos[ranura], m_apTexturas[ranura].get());
    return true;
}

void CAparienciaJugador::QuitarRanura(int ranura)
{
    if (!m_abPuesta[ranura])
        return;
    // While a composed face is worn, the head shows that texture and not the slot's, so removing
    // the slot's picture must not unbind the head.
    if (m_bCreada && (ranura != kCara || !m_pCaraGenerica))
        m_Malla.PonTexturaSubmodelo(kSubmodelos[ranura], nullptr);
    m_apTexturas[ranura].reset();
    m_aNombres[ranura].clear();
    m_abPuesta[ranura] = false;
}

void CAparienciaJugador::QuitarTexturas()
{
    for (int r = 0; r < kNumRanuras; ++r)
        QuitarRanura(r);
    // The composed face lives outside the slots and QuitarRanura leaves it bound, so it is unbound
    // here before being freed.
    if (m_pCaraGenerica && m_bCreada)
        m_Malla.PonTexturaSubmodelo(kSubmodelos[kCara], nullptr);
    m_pCaraGenerica.reset();
}

void CAparienciaJugador::AplicarTexturas()
{
    if (!m_bCreada)
        return;
    for (int r = 0; r < kNumRanuras; ++r)
        if (m_abPuesta[r])
            m_Malla.PonTexturaSubmodelo(kSubmodelos[r], m_apTexturas[r].get());
    // Bound after the slots, so that a composed face wins over a picture in the face slot, as in
    // TexturaCara.
    if (m_pCaraGenerica)
        m_Malla.PonTexturaSubmodelo(kSubmodelos[kCara], m_pCaraGenerica.get());
}

bool CAparienciaJugador::PonerTexturaCabeza(const char* fichero)
{
    CGFXSurface s;
    auto t = std::make_unique<CGFX3DTexture>();
    // Nothing the figure wears changes until the file is read and the texture made, so a failure
    // keeps the present face, composed or not.
    if (!LeerOchoBitsApa(fichero, s) || !t->Create(s))
        return false;
    // A face of its own replaces a composed one.
    m_pCaraGenerica.reset();
    return PonerRanura(kCara, std::move(t), fichero);
}

bool CAparienciaJugador::PonerTexturaPiel(const char* fichero)
{
    CGFXSurface s;
    auto t = std::make_unique<CGFX3DTexture>();
    if (!LeerOchoBitsApa(fichero, s) || !t->Create(s))
        return false;
    return PonerRanura(kPiel, std::move(t), fichero);
}

bool CAparienciaJugador::PonerTexturaRopa(const char* fichero)
{
    CGFXSurface s;
    // The slot records the path really worn: after a fallback NombreTextura gives the generic kit,
    // not the file asked for. The generic kit is shaded like any other.
    const char* usado = fichero;
    if (!LeerOchoBitsApa(fichero, s, kAnchoKit, kAltoKit)) {
        usado = kKitGenerico;
        if (!LeerOchoBitsApa(kKitGenerico, s, kAnchoKit, kAltoKit))
            return false;
    }
    if (!TexturasYaCompuestas())
        SombrearApa(s, kSombras, kBrillos, kBota);
    auto t = std::make_unique<CGFX3DTexture>();
    if (!t->Create(s))
        return false;
    return PonerRanura(kRopa, std::move(t), usado);
}

bool CAparienciaJugador::PonerTexturaDorsal(const char* fichero)
{
    CGFXSurface s;
    const char* usado = fichero;
    if (!LeerOchoBitsApa(fichero, s, kAnchoDorsal, kAltoDorsal)) {
        usado = kDorsalGenerico;
        if (!LeerOchoBitsApa(kDorsalGenerico, s, kAnchoDorsal, kAltoDorsal))
            return false;
    }
    // Same steps as for the kit but with the back's own shading pictures; the null stands for no
    // boot.
    if (!TexturasYaCompuestas())
        SombrearApa(s, kSombrasDorsal, kBrillosDorsal, nullptr);
    auto t = std::make_unique<CGFX3DTexture>();
    if (!t->Create(s))
        return false;
    return PonerRanura(kDorsal, std::move(t), usado);
}

bool CAparienciaJugador::ComponerCaraGenerica(int, int piel, int pelo, int colorPelo, int barba, char* salida)
{
    // A zero letter means no layer. Hair types 3, 4 and 5 share the 'L' pictures and differ in the
    // base mesh set below. Out-of-range values fall back to skin 'B', no hair, colour 'M' and
    // beard 'B', so a bad beard number gives a beard rather than none.
    static const char kPieles[4] = {'B', 'N', 'M', 'O'};
    static const char kEstilos[7] = {0, 'C', 'N', 'L', 'L', 'L', 'R'};
    static const char kColores[6] = {'R', 'A', 'M', 'B', 'P', 'C'};
    static const char kBarbas[4] = {0, 'V', 'P', 'B'};
    const char cPiel = piel >= 0 && piel <= 3 ? kPieles[piel] : 'B';
    int h = pelo >= 0 && pelo <= 6 ? pelo : 0;
    const char cColor = colorPelo >= 0 && colorPelo <= 5 ? kColores[colorPelo] : 'M';
    if (colorPelo == 1)
        h = 0;  // no hair
    const char cBarba = barba >= 0 && barba <= 3 ? kBarbas[barba] : 'B';

    // The variant runs 1 to 7 and round again: counter 6 gives 7, counter 7 gives 1. With counter
    // 8, skin 1, hair 3, colour 0 and beard 2 the files are TCN2.gif, TPL1R.gif with mask
    // MPL1.gif, and TBP1R.GIF with mask MBP1.GIF. The counter moves on even if the base face then
    // fails to load.
    const int n = s_nCarasGenericas % 7 + 1;
    const std::string base = FormatoApa("TC%c%d.gif", cPiel, n, 0);
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "generica%d", s_nCarasGenericas);
    ++s_nCarasGenericas;
    CGFXSurface cara;
    if (!LeerOchoBitsApa(base.c_str(), cara))
        return false;
    // A layer and its mask are mixed on only when both have the face's size.
    auto capa = [&](const std::string& imagen, const std::string& mascara) {
        CGFXSurface i, m;
        if (LeerOchoBitsApa(imagen.c_str(), i, cara.Width(), cara.Height()) && m.CreateAlpha(mascara.c_str()) &&
            m.Width() == cara.Width() && m.Height() == cara.Height())
            cara.DrawMix(i, m, cara.Rect());
    };
    if (h != 0)
        capa(FormatoApa("TP%c%d%c.gif", kEstilos[h], 1, cColor), FormatoApa("MP%c%d.gif", kEstilos[h], 1, 0));
    // The beard is mixed over the hair. It takes the hair's colour, or 'M' on a head without hair,
    // where no hair colour applies.
    if (cBarba != 0)
        capa(FormatoApa("TB%c%d%c.GIF", cBarba, 1, h != 0 ? cColor : 'M'), FormatoApa("MB%c%d.GIF", cBarba, 1, 0));
    auto t = std::make_unique<CGFX3DTexture>();
    if (!t->Create(cara))
        return false;
    m_pCaraGenerica = std::move(t);
    // The name is stored under the face slot, but m_abPuesta is not set: RanuraPuesta(kCara) tells
    // of a picture from a file, not of a composed face.
    m_aNombres[kCara] = nombre;
    if (salida) {
        std::snprintf(salida, 256, "%s", base.c_str());
    }
    m_nMallaBase = h;
    if (m_bCreada)
        m_Malla.PonTexturaSubmodelo(kSubmodelos[kCara], m_pCaraGenerica.get());
    return true;
}

// ---- animation --------------------------------------------------------------------------------

bool CAparienciaJugador::PonerAnimacionGiro(int numero, bool vaciar, bool marca, float giro)
{
    return EncolarAnimacion(numero, giro, IndicadorCola(), marca, vaciar);
}

bool CAparienciaJugador::EncolarAnimacion(int numero, float giro, bool indicador, bool marca, bool vaciar)
{
    if (!m_pAnimaciones || !m_Esq.Creado())
        return false;
    CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(numero);
    if (!a)
        return false;
    // Kind 1 is an animation linked to itself, which loops; kind 2 leads on to another.
    const int tipo = a->m_nEnlace == numero ? 1 : 2;
    const ColaInfo e{numero, static_cast<uint8_t>(indicador ? 1 : 0), 1, giro, 0, 1, static_cast<uint8_t>(marca ? 1 : 0),
                     tipo};
    // A request equal to the last one queued, or for the animation already playing with nothing
    // queued, counts as done. In the second case the turn and mark are not compared. This comes
    // before the clearing, so such a repeat leaves the queue intact even with `vaciar`.
    if (m_nAnimacion >= 0) {
        const ColaInfo* ultima = m_Esq.EditLast();
        if (ultima && *ultima == e)
            return true;
        if (m_Esq.IsEmpty() && m_nAnimacion == numero)
            return true;
    }
    if (vaciar)
        m_Esq.VaciaCola();
    return m_Esq.Push(e);
}

void CAparienciaJugador::Posar()
{
    if (!m_pAnimaciones || !m_Esq.Creado() || m_nAnimacion < 0)
        return;
    CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(m_nAnimacion);
    // An animation without frames is refused before the remainder below divides by their number.
    if (!a || a->GetNumFrames() <= 0)
        return;
    m_Esq.PonPose(*a, m_nFrame % a->GetNumFrames());
    m_Esq.AnimaHuesos();
    m_Esq.CalcVPosQuatAbs();
}

void CAparienciaJugador::Avanzar(bool conPose)
{
    // Ticks and the face gesture advance even when there is no skeleton or animation to step.
    ++m_nTicks;
    AvanzarGesto();
    if (!m_pAnimaciones || !m_Esq.Creado() || m_nAnimacion < 0)
        return;
    CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(m_nAnimacion);
    if (!a)
        return;
    m_Esq.SetFrameAnterior(m_Esq.GetFrameCnt());
    m_Esq.SetFrameCnt(m_Esq.GetFrameCnt() + 1);
    // With 30 frames, 0 to 29 are played and the next step starts again at 0.
    if (++m_nFrame >= a->GetNumFrames()) {
        // At its end the queued animation takes over, else the one the set links it to.
        int siguiente = a->m_nEnlace;
        if (const ColaInfo* e = m_Esq.Edit()) {
            siguiente = e->nAnimacion;
            m_Esq.Pop();
        }
        // If the set lacks the follow-up, the current animation starts over; a queued entry has
        // been used up all the same.
        if (m_pAnimaciones->ObtenerAnimacion(siguiente))
            m_nAnimacion = siguiente;
        m_nFrame = 0;
    }
    if (conPose)
        Posar();
    // The heading of the figure is its turn about the vertical, kept within a half turn each way.
    m_Malla.Orientacion(0.0f, 0.0f, NormalizarApa(m_Malla.OrientacionZ()));
}

// ---- face gestures --------------------------------------------------------------------------------

void CAparienciaJugador::PrepararGestos()
{
    for (int t = 0; t < kNumGestos; ++t) {
        // The pair -1, -2 makes a count of -2 - (-1) + 1 = 0, which ElegirGesto takes as a kind
        // without gestures.
        s_aRangos[t][0] = -1;
        s_aRangos[t][1] = -2;
    }
    for (const CGestoCara& g : kGestos) {
        if (g.nTipo < 0 || g.nTipo >= kNumGestos)
            continue;
        if (s_aRangos[g.nTipo][0] < 0)
            s_aRangos[g.nTipo][0] = g.nIndice;
        s_aRangos[g.nTipo][1] = g.nIndice;
    }
}

bool CAparienciaJugador::ElegirGesto(int tipo)
{
    // A kind outside the table has no gestures.
    if (tipo < 0 || tipo >= kNumGestos)
        return false;
    const int primero = s_aRangos[tipo][0], ultimo = s_aRangos[tipo][1];
    const int cuenta = ultimo - primero + 1;
    if (primero < 0 || cuenta <= 0)
        return false;
    // Both ends of the range count: 2 to 4 would give 2 plus a remainder of 0 to 2. A single
    // gesture draws no random number.
    const int elegido = cuenta == 1 ? primero : primero + Random() % cuenta;
    m_nGesto = elegido;
    m_nFrameGesto = 0;
    return true;
}

void CAparienciaJugador::AvanzarGesto()
{
    // Without a head piece, or with a gesture the piece lacks, the length is 0 and the gesture
    // passes to its follow-up on this very tick. A gesture of 3 frames shows 0, 1 and 2 first.
    const int frames = m_pPieza && m_nGesto >= 0 && m_nGesto < m_pPieza->GetNumGestos() ? m_pPieza->GetNumFrames(m_nGesto) : 0;
    if (m_nFrameGesto + 1 < frames) {
        ++m_nFrameGesto;
        return;
    }
    if (m_nGesto >= 0 && m_nGesto < kNumGestos)
        m_nGesto = kGestos[m_nGesto].nSiguiente;
    m_nFrameGesto = 0;
}

// ---- drawing ----------------------------------------------------------------------------------

bool CAparienciaJugador::EsVisible(const CPiramideVision& vision, const C3DPoint& vista, const C3DPoint& direccion)
{
    // The stored answer is returned whatever view is passed in, so ReiniciarCacheDibujo must be
    // called before asking about a new view or position.
    if (m_bVisibilidadCalculada)
        return m_bVisible;
    m_bVisibilidadCalculada = true;
    const C3DPoint a = m_Malla.Posicion() - vista;
    // A positive dot product puts the figure on the side the view faces; the view volume is tested
    // after that.
    m_bVisible = m_bCreada && a.x * direccion.x + a.y * direccion.y + a.z * direccion.z > 0.0f && m_Malla.Visible(vision);
    return m_bVisible;
}

void CAparienciaJugador::Dibujar(CGFX3DDevice& d, const C3DPoint& vista, float escala)
{
    if (!m_bCreada)
        return;
    const float dist = m_Malla.Posicion().Distancia(vista) / (escala > 0.0f ? escala : 1.0f);
    // Full detail below 5, then 0.04 less per unit: a distance of 10 gives 0.8 and 27 gives 0.12,
    // beyond which it drops straight to 0. A scale of zero or less counts as 1.
    const float detalle = dist < 5.0f ? 1.0f : dist > 27.0f ? 0.0f : std::clamp(1.0f - (dist - 5.0f) * 0.04f, 0.0f, 1.0f);
    if (detalle != m_Malla.Detalle())
        m_Malla.Detalle(detalle);
    d.Estados().bProfundidad = true;
    // The head piece is not owned and holds the state it was last given, so base mesh, gesture and
    // frame are set at each drawing, before the mesh is deformed.
    if (m_pPieza && m_pPieza->GetNumGestos() > 0)
        m_pPieza->SetEstado(m_nMallaBase, m_nGesto, m_nFrameGesto);
    d.SetMaterial(m_bMateriales ? m_Material : SMaterial3D());
    m_Malla.Deforma();
    d.DrawMalla(m_Malla);
    // Puts the default material back so that this one does not carry over to what is drawn next.
    d.SetMaterial(SMaterial3D());
}

C3DPoint CAparienciaJugador::PosicionHueso(int n) const
{
    // Without a skeleton, or for a bone number out of range, the figure's own position is the
    // answer.
    if (!m_Esq.Creado() || n < 0 || n >= m_Esq.GetNumHuesos())
        return m_Malla.Posicion();
    return m_Malla.ModeloAMundo(m_Esq.GetHueso(n));
}
