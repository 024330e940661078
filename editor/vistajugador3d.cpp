// The team editor's 3D preview: set-up and release of its 3D side, the pictures by team and look,
// the tick on its own thread and the frame laid over the screen.
#include "editor/vistajugador3d.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/aparienciahumana.h"

// Builds one animated figure, steps it on a background thread and paints it over the screen
// behind. Crear makes the control, has Iniciar3D load models, animations and starting pictures,
// and only then starts the thread, whose TickTimer advances figure and camera. Painting runs from
// PaintWindow through DibujarEn, which renders into a picture of its own and clears the background
// pixels. Figure and camera are shared under m_Cerrojo, recursive because locked methods call one
// another; m_mtxHilo guards just the stop flag. Stopping joins the thread, so it must happen
// before the figure is freed and without m_Cerrojo held.
int CVistaJugador3D::s_nVistas = 0;

// The eye moves on a level circle: angle 0 gives (3.9, 0, 1) and a quarter turn about (0, 3.9, 1).
// Crear aims the camera at height 1.2, so the view tilts slightly upwards.
C3DPoint CVistaJugador3D::OjoOrbita(double angulo)
{
    constexpr float kDistancia = 3.9f;
    constexpr float kAltura = 1.0f;
    return C3DPoint(kDistancia * static_cast<float>(std::cos(angulo)), kDistancia * static_cast<float>(std::sin(angulo)),
                    kAltura);
}

void CVistaJugador3D::AvanzarOrbita(double& angulo)
{
    // The caller keeps the angle between steps. It is not wrapped after a full turn of 90 steps,
    // since sine and cosine repeat.
    angulo += kPasoOrbita;
    PonerOjo(OjoOrbita(angulo));
    Invalidate();
}

CVistaJugador3D::CVistaJugador3D()
{
    ++s_nVistas;
    m_aAnimaciones.emplace_back(std::string_view(kAnimacionInicial));
}

CVistaJugador3D::~CVistaJugador3D()
{
    // Joins the thread before the members go: destroying a std::thread that is still joinable ends
    // the program.
    Cerrar();
    --s_nVistas;
}

int CVistaJugador3D::Crear(CRORIridow* padre, int x, int y, int ancho, int alto, int)
{
    const int r = CGFXControl::Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0, 0);
    if (!r)
        return r;
    m_ptRender = CPunto(x, y);
    m_tamRender = CTamano(ancho, alto);
    {
        std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
        m_Camara.SetAngular(1.1f);
        m_Camara.SetTarget(C3DPoint(0.0f, 0.0f, 1.2f));
        m_Camara.SetZoom(15.0f);
    }
    // Set before the thread starts, because BucleTick works out its period once; 1000 / 30 gives
    // 33 ms in whole numbers.
    m_nFps = 30;
    PararTimer();
    Iniciar3D();
    // Has to follow Iniciar3D, which stops the thread on its way through Liberar3D.
    ArrancarTimer();
    return r;
}

// ---- 3D side -----------------------------------------------------------------------------------

void CVistaJugador3D::CargarAnimaciones()
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    // The figure was given a plain pointer to the animation set, so it is torn down before the set
    // is released. It needs Crear again afterwards, as Iniciar3D does.
    if (m_pFigura)
        m_pFigura->Destruir();
    m_pAnimaciones.reset();
    auto set = std::make_unique<CAnimacionesSim>();
    // With three files the successors are 1, 2 and 0; a single file is followed by itself.
    const int n = static_cast<int>(m_aAnimaciones.size());
    // The list plays in order and loops: each one leads into the next, the last into the first.
    for (int i = 0; i < n; ++i)
        set->CargarAnimacion(m_aAnimaciones[static_cast<std::size_t>(i)].c_str(), i, i + 1 < n ? i + 1 : 0, 1, 0, 0.0f, 1,
                             0, 1, 1);
    set->m_bRegistroCerrado = true;
    m_pAnimaciones = std::move(set);
    CAparienciaJugador::PrepararGestos();
    m_Pieza.Vacia();
    bool todos = true;
    // The call stands to the left of &&, so each gesture is tried even after one has failed.
    for (const CGestoCara& g : CAparienciaJugador::kGestos)
        todos = m_Pieza.AnyadeAnimacion(g.szRuta) && todos;
    // Gestures are played by their place in the table: without all of them the head keeps still.
    if (!todos)
        m_Pieza.Vacia();
}

void CVistaJugador3D::Iniciar3D()
{
    // Called before taking m_Cerrojo: it joins the tick's thread, and a tick waiting for a lock
    // held here would never end.
    Liberar3D();
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    // Comes before the figure's Crear, which takes the addresses of the gesture piece and the
    // animation set.
    CargarAnimaciones();
    m_pFigura = std::make_unique<CAparienciaJugador>();
    m_pFigura->CrearMateriales(m_abMateriales[0], m_abMateriales[1]);
    if (!m_ModeloJugador.Creada())
        m_ModeloJugador.Create(kModeloJugador);
    if (!m_ModeloPortero.Creada())
        m_ModeloPortero.Create(kModeloPortero);
    m_pFigura->Crear(m_ModeloJugador, &m_Pieza, m_pAnimaciones.get());
    m_pFigura->PonerMallaBase(0);
    m_pFigura->PonerTexturaCabeza("simuldat\\texturas\\caras\\h000021b.gif");
    m_pFigura->PonerTexturaPiel("simuldat\\texturas\\pieles\\Piel blanca.gif");
    m_pFigura->PonerTexturaRopa("simuldat\\texturas\\camisetas\\a\\ca0001.gif");
    m_pFigura->PonerTexturaDorsal("simuldat\\texturas\\camisetas\\a\\da0001.gif");
    m_bIniciado = true;
}

void CVistaJugador3D::Liberar3D()
{
    PararTimer();
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    // A repeated release stops here, so Cerrar can be called by hand and again by the destructor.
    if (!m_bIniciado)
        return;
    // The figure goes first, as it was set up on the piece, models and animations released after
    // it.
    if (m_pFigura) {
        m_pFigura->QuitarTexturas();
        m_pFigura->Destruir();
        m_pFigura.reset();
    }
    m_Pieza.Vacia();
    m_ModeloJugador.Destroy();
    m_ModeloPortero.Destroy();
    m_pAnimaciones.reset();
    m_bIniciado = false;
}

void CVistaJugador3D::Cerrar()
{
    if (IsCreated())
        Close();
    Liberar3D();
}

// ---- pictures ----------------------------------------------------------------------------------

bool CVistaJugador3D::PonerCara(const char* fichero)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    // False while there is no figure, before Iniciar3D or after Liberar3D.
    return m_pFigura && m_pFigura->PonerTexturaCabeza(fichero);
}

bool CVistaJugador3D::PonerPiel(const char* fichero)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    return m_pFigura && m_pFigura->PonerTexturaPiel(fichero);
}

bool CVistaJugador3D::PonerRopa(const char* fichero)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    return m_pFigura && m_pFigura->PonerTexturaRopa(fichero);
}

bool CVistaJugador3D::PonerDorsal(const char* fichero)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    return m_pFigura && m_pFigura->PonerTexturaDorsal(fichero);
}

bool CVistaJugador3D::PonerEquipacion(int idEquipo, bool segunda, bool portero, bool temporal)
{
    // A goalkeeper gets 2 even when segunda is also true.
    const SKitFigura k = temporal ? SKitFigura{kTemporal, kTemporalDorsal}
                                  : KitDeEquipo(idEquipo, portero ? 2 : segunda ? 1 : 0);
    // Held over both calls so that no frame pairs the new shirt with the old back.
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    PonerRopa(k.sCamiseta.c_str());
    return PonerDorsal(k.sDorsal.c_str());
}

std::string CVistaJugador3D::RutaPiel(int piel, bool portero)
{
    static const char* const kCampo[4] = {"piel blanca.gif", "piel negra.gif", "piel mulata.gif", "piel china.gif"};
    static const char* const kPortero[4] = {"pielportblanco.gif", "pielportnegro.gif", "pielportmulato.gif",
                                            "pielportchino.gif"};
    // Keeps the index inside both tables of four; a record value of 0, which PonerAspecto passes
    // on as -1, lands on the first skin.
    const int i = piel < 0 ? 0 : piel > 3 ? 3 : piel;
    return std::string("simuldat\\texturas\\pieles\\") + (portero ? kPortero[i] : kCampo[i]);
}

bool CVistaJugador3D::PonerPielTipo(int piel, bool portero)
{
    return PonerPiel(RutaPiel(piel, portero).c_str());
}

bool CVistaJugador3D::PonerAspecto(int idJugador, int piel, int pelo, int colorPelo, int barba, bool portero)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    char cara[256] = {};
    if (m_pFigura)
        m_pFigura->ComponerCaraGenerica(idJugador, piel - 1, pelo - 1, colorPelo - 1, barba - 1, cara);
    // Record values count from 1: skin 2 becomes index 1, "piel negra.gif". The result speaks for
    // the skin alone.
    return PonerPielTipo(piel - 1, portero);
}

void CVistaJugador3D::CambiarModelo(bool portero, int mallaBase)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    if (!m_pFigura)
        return;
    // A goalkeeper falls back to the outfield body when the goalkeeper model has not been created.
    m_pFigura->Crear(portero && m_ModeloPortero.Creada() ? m_ModeloPortero : m_ModeloJugador, &m_Pieza,
                     m_pAnimaciones.get());
    m_pFigura->PonerMallaBase(mallaBase);
}

void CVistaJugador3D::PonerEscala(float altura, float peso)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    if (m_pFigura)
        m_pFigura->PonerEscala(altura, peso);
}

void CVistaJugador3D::PonerZoom(float zoom)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    m_Camara.SetZoom(zoom);
}

void CVistaJugador3D::PonerOjo(const C3DPoint& ojo)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    m_Camara.SetEye(ojo);
}

void CVistaJugador3D::PonerAnimaciones(const std::vector<std::string>& lista)
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    // Only the list changes here; the set being played stays until CargarAnimaciones runs.
    m_aAnimaciones = lista;
}

// ---- the tick ------------------------------------------------------------------------------------

void CVistaJugador3D::ArrancarTimer()
{
    // Assigning to a std::thread that is still joinable would end the program, so an earlier
    // thread is joined first.
    PararTimer();
    {
        std::lock_guard<std::mutex> l(m_mtxHilo);
        // A previous stop leaves this flag true, and the new loop would end at once.
        m_bPararHilo = false;
    }
    m_Hilo = std::thread(&CVistaJugador3D::BucleTick, this);
    m_nTimer = 1;
}

void CVistaJugador3D::PararTimer()
{
    if (m_Hilo.joinable()) {
        {
            std::lock_guard<std::mutex> l(m_mtxHilo);
            // Changed under the mutex so that the stop cannot slip in between the loop's test and
            // its wait and be missed.
            m_bPararHilo = true;
        }
        m_cvHilo.notify_all();
        // A tick under way ends before the thread does.
        m_Hilo.join();
    }
    m_nTimer = 0;
}

void CVistaJugador3D::BucleTick()
{
    const auto periodo = std::chrono::milliseconds(PeriodoTick());
    auto siguiente = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> l(m_mtxHilo);
    while (!m_bPararHilo) {
        // Deadlines advance from the previous deadline, not from the end of the tick, so delays do
        // not add up. If the tick due at 33 ms lasts 50, the one due at 66 runs at once and the
        // next still at 99.
        siguiente += periodo;
        if (m_cvHilo.wait_until(l, siguiente, [this] { return m_bPararHilo; }))
            break;
        // Released during the tick so that PararTimer can set the flag meanwhile; the loop sees it
        // on locking again.
        l.unlock();
        TickTimer();
        l.lock();
    }
}

void CVistaJugador3D::TickTimer()
{
    std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
    if (m_pFigura)
        m_pFigura->Avanzar(true);
    m_Camara.Tick(17);
    ++m_nTicksHechos;
}

// ---- painting ----------------------------------------------------------------------------------

bool CVistaJugador3D::DibujarEn(CGFXSurface& imagen)
{
    if (m_tamRender.cx < 1 || m_tamRender.cy < 1 || !imagen.Create(m_tamRender.cx, m_tamRender.cy, 32))
        return false;
    CGFXDrawContext dc(imagen);
    bool ok = false;
    {
        // Covers the render alone; the pixel pass below works on the caller's picture and need not
        // hold up the tick.
        std::lock_guard<std::recursive_mutex> cerrojo(m_Cerrojo);
        PonAreaRender(CRectangulo());
        PonColorFondo(kFondoClave);
        ok = Render(dc, m_Camara);
    }
    if (!ok)
        return false;
    // The cleared pixels let the screen behind show.
    int paso = 0;
    uint8_t* bits = imagen.Lock(&paso);
    for (int y = 0; y < imagen.Height(); ++y) {
        // Rows are paso bytes apart, which may exceed the width times four.
        uint32_t* fila = reinterpret_cast<uint32_t*>(bits + static_cast<std::size_t>(y) * paso);
        // Alpha is masked out of the comparison, so any pixel coloured FF00FF is cleared whatever
        // its alpha, including one belonging to the figure.
        for (int x = 0; x < imagen.Width(); ++x)
            if ((fila[x] & 0xFFFFFFu) == (kFondoClave & 0xFFFFFFu))
                fila[x] = 0;
    }
    imagen.Unlock();
    imagen.RevisarAlfa();
    return true;
}

void CVistaJugador3D::PaintWindow(CGFXDrawContext& dc)
{
    if (!IsEnabled() || !m_bIniciado)
        return;
    CGFXSurface imagen;
    // A failed frame draws nothing and leaves the screen as it was.
    if (DibujarEn(imagen))
        dc.DrawBitmap(imagen, 0, 0);
}

void CVistaJugador3D::DibujaPlano0(CGFX3DContexto& ctx)
{
    CGFX3DDevice& d = *ctx.pDispositivo;
    d.Estados().bProfundidad = false;
}

void CVistaJugador3D::DibujaPlano1(CGFX3DContexto& ctx)
{
    CGFX3DDevice& d = *ctx.pDispositivo;
    if (!m_pFigura)
        return;
    // DibujaPlano0 leaves depth off, so the figure's states are all set here.
    SEstados3D& e = d.Estados();
    e.bPerspectiva = true;
    e.bTransparente = false;
    e.bTranslucido = false;
    e.bProfundidad = true;
    e.bIluminacion = true;
    d.SetLuz(0, C3DPoint(-0.5f, 0.5f, -1.0f), SColor3D{1.0f, 1.0f, 1.0f});
    const C3DPoint vista = ctx.pCamara->m_vOjo;
    const C3DPoint direccion = ctx.Direccion();
    // Divides as floats: 300 by 400 gives 0.75, where whole numbers would give 0. A zero height
    // falls back to 1.
    const float aspecto = ctx.Height() > 0 ? static_cast<float>(ctx.Width()) / static_cast<float>(ctx.Height()) : 1.0f;
    m_pFigura->ReiniciarCacheDibujo();
    if (!m_pFigura->EsVisible(ctx.pCamara->GetPiramide(aspecto), vista, direccion))
        return;
    // The default flags end here; m_bMallaYEsqueleto counts only when this one is off, and with
    // both off nothing is drawn.
    if (m_bDibujarMalla) {
        m_pFigura->Dibujar(d, vista);
        return;
    }
    if (m_bMallaYEsqueleto)
        m_pFigura->Dibujar(d, vista);
}
