// The figures: one shared player mesh, copied per figure onto the figure's skeleton, placed, posed
// and drawn in metres.
#include "simulator/presentation/figuras.h"

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/busqueda.h"
#include "platform/win/ficheros.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"

namespace {
// Model space is in centimetres; every player moves as a 190 cm figure drawn from the 185 cm one.
constexpr float kEscalaFigura = 0.01f * 204.0f / 190.0f;
// The gait records: standing, walking (pace 1), jogging (pace 2) and running (pace 3).
constexpr int kRegistroParadoFig = 0;
constexpr int kRegistroAndarFig = 1;
constexpr int kRegistroTroteFig = 2;
constexpr int kRegistroCarreraFig = 3;
constexpr int kRitmoMaximoFig = 9;  // above every pace of the catalogue
// The neutral face: its kind holds the one gesture of that number.
constexpr int kGestoNeutroFig = 3;
// The kind whose step brings the neutral face back (one step in a hundred).
constexpr int kTipoGestoNeutroFig = 64;
// A standing wait: the kind whose record, named by the player, loops.
constexpr int kTipoEsperaFig = 64;
// The most walk or jog frames a tick, and how many metres the clips' own units are in the drawn
// figure (its model scale over the clips' metres).
constexpr int kMaxFramesMarchaFig = 8;
constexpr float kMetrosClipFig = kEscalaFigura * 100.0f;
// A gait clip's planted foot goes back this much of the clip's displacement a frame (the scale
// every player's displacement is moved by), so that a frame's step on the drawn figure is its
// displacement times this times kMetrosClipFig.
constexpr float kPieClipFig = 204.0f / 190.0f;
// The share of a gesture's offsets the head shows.
constexpr float kValorPiezaFig = 0.75f;

SColor3D GrisFig(float v)
{
    return SColor3D{v, v, v};
}

SMaterial3D MaterialFig(float a, float b, float c, float d, float potencia)
{
    SMaterial3D m;
    m.ambiente = GrisFig(a);
    m.difuso = GrisFig(b);
    m.especular = GrisFig(c);
    m.emisivo = GrisFig(d);
    m.fPotencia = potencia;
    return m;
}

// Gives a submodel a material, keeping its texture.
void MaterialSubmodeloFig(CGFX3DMallaElastica& m, const char* nombre, int material)
{
    const int i = m.NumeroSubmodelo(nombre);
    if (i >= 0 && m.MaterialSubmodelo(i) != material)
        m.PonTexturaSubmodelo(nombre, m.TexturaSubmodelo(i), material);
}
}  // namespace

SMaterialesFigura MaterialesFigura(bool noche, bool malTiempo)
{
    // Four grey triples each, in the device's order (ambient, diffuse, specular, emissive), and the
    // highlight's power: the scene light shapes skin and clothes, the emissive part keeps the side
    // away from it from going black. Under floodlights or a grey sky the skin glows more and the
    // clothes shine more softly.
    SMaterialesFigura m;
    const bool oscuro = noche || malTiempo;
    m.piel = MaterialFig(0.0f, 0.5f, 0.0f, oscuro ? 0.65f : 0.3f, 0.0f);
    m.ropa = MaterialFig(0.0f, 1.0f, oscuro ? 0.5f : 0.3f, 0.5f, oscuro ? 40.0f : 50.0f);
    return m;
}

bool BuscarCaraFoto(int idJugador, const char* carpeta, const char* carpetaEditor, std::string& ruta, int& mallaBase)
{
    if (idJugador < 0 || idJugador > 99999 || !carpeta)
        return false;
    char buf[512];
    if (carpetaEditor) {
        std::snprintf(buf, sizeof buf, "%sj%05d.dbc", carpetaEditor, idJugador);
        if (ExisteRuta(buf))
            return false;  // an edited player wears a composed face
    }
    std::snprintf(buf, sizeof buf, "%sH%05d*.gif", carpeta, idJugador);
    const std::vector<SFicheroEncontrado> fotos = BuscarFicheros(buf);
    for (const SFicheroEncontrado& e : fotos) {
        if (e.carpeta)
            continue;
        int base = 0;
        if (!MallaBaseDeFoto(e.nombre.c_str(), base))
            return false;
        ruta = std::string(carpeta) + e.nombre;
        mallaBase = base;
        return true;
    }
    return false;
}

float DetalleFigura(float d)
{
    if (d < 5.0f)
        return 1.0f;
    if (d > 27.0f)
        return 0.0f;
    return std::clamp(1.0f - (d - 5.0f) * 0.04f, 0.0f, 1.0f);
}

bool CFigurasSim::CargarPortero(const char* ruta)
{
    if (m_BasePortero.Creada())
        return true;
    return m_BasePortero.Create(ruta);
}

bool CFigurasSim::CargarMallaPortero(const CGFX3DMallaElastica& malla)
{
    m_BasePortero.Destroy();
    return m_BasePortero.Create(malla);
}

void CFigurasSim::CrearMateriales(bool noche, bool malTiempo)
{
    RestaurarEstadosDispositivo();
    m_Materiales = MaterialesFigura(noche, malTiempo);
    m_bNoche = noche;
}

void CFigurasSim::RestaurarEstadosDispositivo()
{
    if (m_pDispositivoMateriales && m_pDispositivoMateriales == gDeviceActual) {
        gDeviceActual->BorraMaterial(m_nMaterialPiel);
        gDeviceActual->BorraMaterial(m_nMaterialRopa);
    }
    m_pDispositivoMateriales = nullptr;
    m_nMaterialPiel = m_nMaterialRopa = 0;
}

void CFigurasSim::PonerMateriales(CGFX3DDevice& d, CFiguraSim& f)
{
    if (m_pDispositivoMateriales != &d || !d.GetMaterial(m_nMaterialPiel) || !d.GetMaterial(m_nMaterialRopa)) {
        m_nMaterialPiel = d.CreaMaterial(m_Materiales.piel);
        m_nMaterialRopa = d.CreaMaterial(m_Materiales.ropa);
        m_pDispositivoMateriales = &d;
    }
    if (!f.m_Malla.Creada())
        return;
    MaterialSubmodeloFig(f.m_Malla, "Piel ", m_nMaterialPiel);
    MaterialSubmodeloFig(f.m_Malla, "Cabeza", m_nMaterialPiel);
    MaterialSubmodeloFig(f.m_Malla, "Ropa", m_nMaterialRopa);
    MaterialSubmodeloFig(f.m_Malla, "Dorsal", m_nMaterialRopa);
}

bool CFigurasSim::Cargar(const char* ruta)
{
    if (m_Base.Creada())
        return true;
    return m_Base.Create(ruta);
}

bool CFigurasSim::CargarMalla(const CGFX3DMallaElastica& malla)
{
    m_Base.Destroy();
    return m_Base.Create(malla);
}

void CFigurasSim::Liberar()
{
    RestaurarEstadosDispositivo();
    m_Base.Destroy();
    m_BasePortero.Destroy();
    m_pGestos = nullptr;
    for (int i = 0; i < 2; ++i) {
        m_aKits[i].Destroy();
        m_abKitLeido[i] = false;
    }
    m_Texturas.clear();
    m_nKitOficial = 0;
    m_bRopaLocalElegida = m_bRopaElegida = m_bRopaOficialElegida = false;
    m_nCaras = 0;
}

CGFX3DTexture* CFigurasSim::Textura(const char* ruta)
{
    if (!ruta || !*ruta)
        return nullptr;
    auto& t = m_Texturas[ruta];
    if (!t) {
        t = std::make_unique<CGFX3DTexture>();
        t->Create(ruta);
    }
    return t->IsEmpty() ? nullptr : t.get();
}

void CFigurasSim::Vestir(CFiguraSim& f, const SAspectoFigura& a)
{
    if (!f.m_Malla.Creada())
        return;
    const C3DPoint e = EscalaMallaFigura(a.escalas);
    f.m_Malla.Escala(e, C3DPoint(1.0f / e.x, 1.0f / e.y, 1.0f / e.z));
    if (a.piel)
        f.m_Malla.PonTexturaSubmodelo("Piel ", a.piel);
    f.m_Cara.Destroy();
    CGFXSurface cara;
    if (a.foto && cara.Create(a.foto) && f.m_Cara.Create(cara)) {
        f.m_Malla.PonTexturaSubmodelo("Cabeza", &f.m_Cara);
        f.m_Humano.m_nMallaBase = a.mallaBaseFoto;
    } else if (a.cara && ComponerCara(*a.cara, cara) && f.m_Cara.Create(cara)) {
        f.m_Malla.PonTexturaSubmodelo("Cabeza", &f.m_Cara);
        f.m_Humano.m_nMallaBase = a.cara->nMallaBase;
    }
    f.m_Dorsal.Destroy();
    CGFXSurface dorsal;
    if (!ComponerDorsal(a.dorsal, dorsal))
        return;
    EscribirDorsal(dorsal, a.nombre, a.numero);
    if (f.m_Dorsal.Create(dorsal))
        f.m_Malla.PonTexturaSubmodelo("Dorsal", &f.m_Dorsal);
}

CGFX3DTexture* CFigurasSim::Camiseta(const char* ruta)
{
    if (!ruta || !*ruta)
        return nullptr;
    // Kept apart from the plain pictures of the same file.
    auto& t = m_Texturas[std::string("\x01") + ruta];
    if (!t) {
        t = std::make_unique<CGFX3DTexture>();
        CGFXSurface s;
        if (ComponerCamiseta(ruta, s))
            t->Create(s);
    }
    return t->IsEmpty() ? nullptr : t.get();
}

CGFX3DTexture* CFigurasSim::Kit(int lado, const char* ruta)
{
    if (lado < 0 || lado > 1)
        return nullptr;
    if (!m_abKitLeido[lado]) {
        m_abKitLeido[lado] = true;
        CGFXSurface s;
        if (ComponerCamiseta(ruta, s))
            m_aKits[lado].Create(s);
    }
    return m_aKits[lado].IsEmpty() ? nullptr : &m_aKits[lado];
}

uint32_t CFigurasSim::ColorKit(int lado, uint32_t sinKit) const
{
    if (!KitLeido(lado) || m_aKits[lado].IsEmpty())
        return sinKit;
    return ColorDominanteKit(m_aKits[lado], 128, sinKit);
}

void CFigurasSim::Preparar(CFiguraSim& f, CGFX3DTexture* kit, CAnimacionesSim* animaciones, bool portero) const
{
    f.m_pKit = kit;
    f.m_bAnimada = false;
    f.m_bPortero = false;
    if (!m_Base.Creada())
        return;
    f.m_bPortero = portero && m_BasePortero.Creada();
    f.m_Malla.Create(f.m_bPortero ? m_BasePortero : m_Base);
    const float s = kEscalaFigura;
    f.m_Malla.Escala(C3DPoint(s, s, s), C3DPoint(1.0f / s, 1.0f / s, 1.0f / s));
    if (kit)
        f.m_Malla.PonTexturaSubmodelo("Ropa", kit);
    f.m_Malla.ConfiguraSombra(0.001f, m_bNoche ? 0.6f : 0.5f);
    if (animaciones && animaciones->Esqueleto() && f.m_Humano.Iniciar(animaciones, kRegistroParadoFig)) {
        // The match moves the players: the figure only poses.
        f.m_Humano.m_bSinDesplazamiento = 1;
        f.m_bAnimada = true;
        f.m_nTickAnimado = 0;
        f.m_vAnterior = C3DPoint(1e9f, 0.0f, 0.0f);
    }
    // The head plays the face's gestures, starting from the neutral face (no draw: the neutral
    // kind has the one gesture).
    CHumanoSim& h = f.m_Humano;
    h.m_pPiezaGestos = nullptr;
    h.m_nGesto = kGestoNeutroFig;
    h.m_nFrameGesto = 0;
    h.m_nMallaBase = 0;
    if (m_pGestos && m_pGestos->GetNumGestos() == kNumGestosCatalogo &&
        f.m_Malla.SustituyePieza(CEsqHum::kCabeza, m_pGestos)) {
        f.m_Malla.PonValorPieza(kValorPiezaFig);
        h.m_pPiezaGestos = m_pGestos;
    }
}

void CFigurasSim::Animar(CFiguraSim& f, float x, float y, float rumbo, uint32_t tick)
{
    CHumanoSim& h = f.m_Humano;
    const C3DPoint p(x, y, 0.0f);
    h.PonerPosicion(p);
    if (!f.m_bAnimada)
        return;
    const bool primera = f.m_vAnterior.x > 1e8f;
    const int ticks = primera ? 1 : static_cast<int>(std::min<uint32_t>(tick - f.m_nTickAnimado, 1000u));
    if (ticks <= 0 && !primera)
        return;
    const float v = primera ? 0.0f : p.DistanciaXY(f.m_vAnterior) / static_cast<float>(ticks);
    f.m_nTickAnimado = tick;
    f.m_vAnterior = p;
    h.m_fVelocidad = v;
    // A record its player names: held at his frame, a standing wait round and round; another one
    // past its end gives way to the gait.
    if (f.m_nRegistroJugada >= 0 && h.m_pAnimaciones) {
        const int r = f.m_nRegistroJugada;
        CAnimacionSim* a = h.m_pAnimaciones->ObtenerAnimacion(r);
        const CAnimacionCatalogo* c = RegistroCatalogo(r);
        const int n = a ? a->GetNumFrames() : 0;
        const bool espera = c && c->nTipo == kTipoEsperaFig;
        if (n > 0 && (espera || f.m_nFrameJugada < n)) {
            h.PonerPose(r, ((std::max(f.m_nFrameJugada, 0) % n) + n) % n);
            h.PonerOrientacion(rumbo);
            f.m_nTipoVisto = 0;
            for (int i = 0; i < std::min(ticks, kMaxPasosFrame); ++i) {
                h.PasoCaraDeTipo(c ? c->nTipo : kTipoGestoNeutroFig);
                h.AvanzarGesto();
            }
            return;
        }
    }
    if (f.m_nTipoJugada > 0) {
        if (f.m_nTipoJugada != f.m_nTipoVisto) {
            f.m_nTipoVisto = f.m_nTipoJugada;
            f.m_nFramesVistos = 0;
        } else {
            f.m_nFramesVistos += ticks;
        }
        const int ritmo = v < kVelocidadParado ? 0 : v < kVelocidadTrote ? 2 : 3;
        int registro = h.BuscarPorRitmo(f.m_nTipoJugada, ritmo);
        if (registro < 0)
            registro = h.BuscarPorRitmo(f.m_nTipoJugada, kRitmoMaximoFig);
        CAnimacionSim* a = registro >= 0 && h.m_pAnimaciones ? h.m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
        if (a && a->GetNumFrames() > 0) {
            int frame = f.m_nFrameJugada >= 0 ? f.m_nFrameJugada : f.m_nFramesVistos;
            if (!TipoJugadaCiclico(f.m_nTipoJugada))
                frame = std::min(frame, a->GetNumFrames() - 1);
            h.PonerPose(registro, frame);
            h.PonerOrientacion(rumbo);
            // The face goes with the kind: anger at a kick or a tackle, pain when down or hurt,
            // joy, a shout; its frames run on with the pose.
            for (int i = 0; i < std::min(ticks, kMaxPasosFrame); ++i) {
                h.PasoCaraDeTipo(f.m_nTipoJugada);
                h.AvanzarGesto();
            }
            return;
        }
    }
    f.m_nTipoVisto = 0;
    if (const CHumanoSim* propia = f.m_pPropia) {
        // His own figure's record and frame as they stand, with its heading; the face goes with the
        // record's kind, as with a kind he names.
        CAnimacionSim* a = h.m_pAnimaciones ? h.m_pAnimaciones->ObtenerAnimacion(propia->RegistroActual()) : nullptr;
        if (a && a->GetNumFrames() > 0) {
            h.PonerPose(propia->RegistroActual(), propia->m_Esq.GetFrameCnt() % a->GetNumFrames());
            h.PonerOrientacion(propia->AnguloOrientacion());
            const CAnimacionCatalogo* c = RegistroCatalogo(propia->RegistroActual());
            for (int i = 0; i < std::min(ticks, kMaxPasosFrame); ++i) {
                h.AvanzarGesto();
                h.PasoCaraDeTipo(c ? c->nTipo : kTipoGestoNeutroFig);
            }
            return;
        }
    }
    const int registro = v < kVelocidadParado ? kRegistroParadoFig
                         : v < kVelocidadAndar ? kRegistroAndarFig
                         : v < kVelocidadTrote ? kRegistroTroteFig
                                               : kRegistroCarreraFig;
    h.PonerAnimacion(registro, true, true);
    // Without a figure of his own: a new phase from its player starts the walk that many frames on.
    if (f.m_nFaseMarcha != f.m_nFaseVista) {
        f.m_nFaseVista = f.m_nFaseMarcha;
        for (int i = 0; i < f.m_nFaseMarcha && i < 64; ++i)
            h.AvanzarAnimacion(true, false);
    }
    // A walk or a jog turns over by the ground covered, so that its feet stay where they are put
    // down (the run's own stepping does the same from its pace); standing turns over a frame a tick.
    int pasos = std::min(ticks, kMaxPasosFrame);
    const CAnimacionCatalogo* actual = RegistroCatalogo(h.RegistroActual());
    CAnimacionSim* clip = h.m_pAnimaciones ? h.m_pAnimaciones->ObtenerAnimacion(h.RegistroActual()) : nullptr;
    if (actual && actual->nTipo == 0 && (actual->nRitmo == 1 || actual->nRitmo == 2) && clip &&
        std::fabs(clip->GetVelocidad()) > 1e-5f) {
        f.m_fFraccionMarcha +=
            v * static_cast<float>(ticks) / (std::fabs(clip->GetVelocidad()) * kMetrosClipFig * kPieClipFig);
        pasos = std::min(static_cast<int>(f.m_fFraccionMarcha), kMaxFramesMarchaFig);
        f.m_fFraccionMarcha = std::min(f.m_fFraccionMarcha - static_cast<float>(pasos), 1.0f);
    } else {
        f.m_fFraccionMarcha = 0.0f;
    }
    for (int i = 0; i < pasos; ++i)
        h.AvanzarAnimacion(true, false);
    // Back in his gait, a face left from a play returns to the neutral one now and then.
    for (int i = 0; i < std::min(ticks, kMaxPasosFrame); ++i)
        h.PasoCaraDeTipo(kTipoGestoNeutroFig);
    h.PonerOrientacion(rumbo);
}

void CFigurasSim::Posar(CFiguraSim& f, int registro, int frame, float rumbo)
{
    if (!f.m_bAnimada || registro < 0)
        return;
    f.m_Humano.PonerPose(registro, frame);
    f.m_Humano.PonerOrientacion(rumbo);
}

bool CFigurasSim::PuntoMano(const CFiguraSim& f, C3DPoint& punto, C3DPoint* antebrazo)
{
    const CHumanoSim& h = f.m_Humano;
    if (!f.m_bAnimada || !f.m_Malla.Creada() || h.m_Esq.GetNumHuesos() <= CEsqHum::kMano)
        return false;
    // The second arm's hand is the skeleton's hand bone (its forearm bone 12); the first arm's ends
    // at bone 9 (its forearm bone 8).
    constexpr int kManoPrimera = 9, kAntebrazoPrimero = 8;
    const C3DPoint a = f.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(CEsqHum::kMano));
    const C3DPoint b = f.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(kManoPrimera));
    const bool primera = b.z > a.z;
    punto = primera ? b : a;
    if (antebrazo) {
        const C3DPoint codo =
            f.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(primera ? kAntebrazoPrimero : CEsqHum::kAntebrazo));
        const C3DPoint d = punto - codo;
        const float n = d.Modulo();
        *antebrazo = n > 1e-6f ? d * (1.0f / n) : C3DPoint(0.0f, 0.0f, 1.0f);
    }
    return true;
}

bool CFigurasSim::PuntoBalonEntreManos(const CFiguraSim& f, C3DPoint& punto)
{
    const CHumanoSim& h = f.m_Humano;
    if (!f.m_bAnimada || !f.m_Malla.Creada() || h.m_Esq.GetNumHuesos() <= CEsqHum::kMano)
        return false;
    constexpr int kManoPrimera = 9;
    const C3DPoint a = f.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(CEsqHum::kMano));
    const C3DPoint b = f.m_Malla.ModeloAMundo(h.m_Esq.GetHueso(kManoPrimera));
    const float rumbo = h.AnguloOrientacion();
    constexpr float kRadio = 0.11f;
    punto = C3DPoint((a.x + b.x) * 0.5f + kRadio * std::cos(rumbo), (a.y + b.y) * 0.5f + kRadio * std::sin(rumbo),
                     (a.z + b.z) * 0.5f);
    return true;
}

int CFigurasSim::BandoFigura(const CFiguraSim& f)
{
    return f.m_nAspecto < 0 ? 2 : f.m_nAspecto < 11 ? 0 : 1;
}

void CFigurasSim::Colocar(CFiguraSim& f, float x, float y, float z, float rumbo, uint32_t tick, const C3DPoint& camara,
                          float escala)
{
    if (!f.m_Malla.Creada())
        return;
    Animar(f, x, y, rumbo, tick);
    f.m_Malla.Posicion(C3DPoint(x, y, z));
    // A mesh faces -y: its turn is the heading plus a quarter turn.
    f.m_Malla.Orientacion(0.0f, 0.0f, rumbo + static_cast<float>(M_PI) / 2.0f);
    // The level of detail by the distance seen.
    const float d = f.m_Malla.Posicion().Distancia(camara) / (escala > 0.0f ? escala : 1.0f);
    const float v = DetalleFigura(d);
    if (v != f.m_Malla.Detalle())
        f.m_Malla.Detalle(v);
    f.m_Humano.m_fDistanciaCamara = d;
}

bool CFigurasSim::EsVisible(CFiguraSim& f, const CPiramideVision& vision, const C3DPoint& camara,
                            const C3DPoint& direccion)
{
    if (!f.m_Malla.Creada() || f.m_Malla.m_bOculto)
        return false;
    const C3DPoint a = f.m_Malla.Posicion() - camara;
    if (a.x * direccion.x + a.y * direccion.y + a.z * direccion.z <= 0.0f)
        return false;
    // The body within 2.2 m of its middle, a sprawled figure included.
    return vision.ContieneEsfera(f.m_Malla.Posicion() + C3DPoint(0.0f, 0.0f, 0.9f), 2.2f);
}

void CFigurasSim::DibujarCuerpo(CFiguraSim& f, bool esqueleto)
{
    if (!f.m_Malla.Creada() || !gDeviceActual)
        return;
    if (esqueleto) {
        // The hidden drawing mode: the skeleton's wire lines instead of the body and its shadow.
        if (f.m_bAnimada)
            f.m_Humano.DibujarEsqueleto(CHumanoSim::ColorEsqueleto(BandoFigura(f)));
        return;
    }
    // The face shows its gesture where the head can be made out.
    CHumanoSim& h = f.m_Humano;
    if (h.m_pPiezaGestos)
        h.m_pPiezaGestos->SetEstado(h.m_nMallaBase, f.m_Malla.Detalle() > 0.0f ? h.m_nGesto : -1, h.m_nFrameGesto);
    f.m_Malla.Deforma();
    gDeviceActual->DrawMalla(f.m_Malla);
}

void CFigurasSim::DibujarSombra(CFiguraSim& f)
{
    if (!f.m_Malla.Creada() || !gDeviceActual || f.m_Malla.m_bOculto)
        return;
    f.m_Malla.ModificaMallaSombra(LuzSombras(), gDeviceActual, 0.0f);
    gDeviceActual->DrawSombraMalla(f.m_Malla);
}

void CFigurasSim::Dibujar(CFiguraSim& f, float x, float y, float z, float rumbo, uint32_t tick, bool esqueleto)
{
    if (!f.m_Malla.Creada() || !gDeviceActual)
        return;
    Colocar(f, x, y, z, rumbo, tick, C3DPoint(x, y, z), 1.0f);
    DibujarCuerpo(f, esqueleto);
    if (!esqueleto)
        DibujarSombra(f);
}

int CDibujoHumanos::PonerCamara(const CGFX3DCamera& camara, float aspecto, uint32_t tick)
{
    // The camera's scale: how much nearer its field brings a figure than its own lens would.
    const float campo = camara.CampoVision();
    const float escala = std::tan(CGFX3DCamera::kCampoLente * 0.5f) / std::max(std::tan(campo * 0.5f), 1e-4f);
    C3DPoint dir = camara.m_vObjetivo - camara.m_vOjo;
    const float n = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    dir = n > 0.0f ? dir * (1.0f / n) : C3DPoint(1.0f, 0.0f, 0.0f);
    const CPiramideVision vision = camara.GetPiramide(aspecto > 0.0f ? aspecto : 4.0f / 3.0f);
    m_vOjo = camara.m_vOjo;
    m_vDireccion = dir;
    m_fEscala = escala > 0.0f ? escala : 1.0f;
    m_fDistanciaVista = n / m_fEscala;
    m_abVisible.assign(m_aFiguras.size(), false);
    int vistas = 0;
    for (std::size_t i = 0; i < m_aFiguras.size(); ++i) {
        SElemento& e = m_aFiguras[i];
        CFigurasSim::Colocar(*e.f, e.x, e.y, 0.0f, e.rumbo, tick, camara.m_vOjo, escala);
        if (e.registro >= 0)
            CFigurasSim::Posar(*e.f, e.registro, e.frame, e.rumbo);
        m_abVisible[i] = CFigurasSim::EsVisible(*e.f, vision, camara.m_vOjo, dir);
        vistas += m_abVisible[i] ? 1 : 0;
    }
    return vistas;
}

void CDibujoHumanos::Dibujar(CFigurasSim& figuras, CGFX3DDevice& d, bool esqueleto)
{
    // The bodies sent together, the parts of one texture one after another.
    if (!esqueleto)
        d.EmpiezaMallas();
    for (std::size_t i = 0; i < m_aFiguras.size() && i < m_abVisible.size(); ++i)
        if (m_abVisible[i]) {
            figuras.PonerMateriales(d, *m_aFiguras[i].f);
            CFigurasSim::DibujarCuerpo(*m_aFiguras[i].f, esqueleto);
        }
    if (!esqueleto)
        d.TerminaMallas();
}

void CDibujoHumanos::ActualizarZonaSombra(const Bsp_Map* mapa)
{
    for (SElemento& e : m_aFiguras)
        e.f->m_Humano.m_bEnSombra = mapa && mapa->PuntoDentroPoligono(e.f->m_Malla.Posicion()) ? 1 : 0;
}

bool CDibujoHumanos::SombraVisible(const CFiguraSim& f) const
{
    const C3DPoint a = f.m_Malla.Posicion() - m_vOjo;
    const float d = (a.x * m_vDireccion.x + a.y * m_vDireccion.y + a.z * m_vDireccion.z) / m_fEscala;
    return !(d >= 4.0f && d > 10.0f * m_fDistanciaVista);
}

void CDibujoHumanos::DibujarSombras(bool noche)
{
    for (std::size_t i = 0; i < m_aFiguras.size() && i < m_abVisible.size(); ++i) {
        CFiguraSim& f = *m_aFiguras[i].f;
        if (!m_abVisible[i] || !SombraVisible(f))
            continue;
        f.m_Malla.ConfiguraSombra(0.001f, CFigurasSim::OpacidadSombra(f.m_Humano.m_bEnSombra != 0, noche));
        CFigurasSim::DibujarSombra(f);
    }
}
