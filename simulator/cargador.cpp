// The simulator's loader and unloader: the scene of a watched match loaded in one fixed order
// under the loading screen's captions, the engine's file access, and the networked wait.
#include "simulator/cargador.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "simulator/mensajesred.h"
#include "simulator/simulador.h"

// ---- the engine's file access ----

bool CArchivosSim::Existe(const char* ruta)
{
    return CNXFile::ExisteFichero(ruta);
}

// The mipmap count is set before the emptiness test, so it is applied even when the answer is
// false. Callers that keep the texture for the match note its name only on true, and Descargar
// releases the names noted.
bool CArchivosSim::Textura(const char* nombre, const char* ruta, int mipmaps)
{
    CGFX3DTexture* t = gfxTextureList.GetTexture(nombre, ruta);
    if (!t)
        return false;
    t->SetMipmaps(mipmaps);
    return !t->IsEmpty();
}

// With no mask the picture's own contents are turned into alpha. With one, the mask is read into a
// local texture that never enters the list and is gone on return, and a mask that cannot be read
// gives false before the picture's alpha is touched.
bool CArchivosSim::TexturaAlfa(const char* nombre, const char* ruta, const char* mascara)
{
    CGFX3DTexture* t = gfxTextureList.GetTexture(nombre, ruta);
    if (!t || t->IsEmpty())
        return false;
    if (!mascara) {
        t->ConvertToAlpha(1);
        return true;
    }
    CGFX3DTexture m;
    return m.Create(mascara) && t->PonAlfaDe(m);
}

void CArchivosSim::LiberarTextura(const char* nombre)
{
    gfxTextureList.ReleaseTexture(nombre);
}

void CArchivosSim::RenombrarCero(int digito)
{
    // Digits outside 1 to 9 are dropped here, so a caller may pass 0 and leave the list as it
    // stands.
    if (digito >= 1 && digito <= 9)
        gfxTextureList.RenombraCero(static_cast<char>('0' + digito));
}

bool CArchivosSim::Mapa(Bsp_Map& mapa, const char* ruta, const char* mascaras, int nivelPublico)
{
    return mapa.Create(ruta, 1, mascaras, nivelPublico);
}

bool CArchivosSim::Modelo(CGFX3DModelo& modelo, const char* ruta)
{
    return modelo.Create(ruta);
}

bool CArchivosSim::Porteria(CPorteriaSim& porteria, const char* carpeta, int capacidad)
{
    return porteria.Cargar(carpeta, capacidad);
}

bool CArchivosSim::Estadio(CEstadioSim& estadio, const char* ruta, const char* mascaras, int nivelPublico)
{
    // Success is read from the stadium afterwards, not from the loading call.
    estadio.CargarEstadio(ruta, mascaras, nivelPublico, 0);
    return estadio.Creado();
}

bool CArchivosSim::EstadioModular(CEstadioSim& estadio, const char* carpeta, const char* mascaras,
                                  const SBloqueModularSim& bloque, int nivelPublico, bool noche)
{
    return estadio.CargarModular(carpeta, mascaras, &bloque, nivelPublico, noche ? 1 : 0, 0);
}

// Fills only the map's empty texture slots. A name already in the list wins over the folders,
// which is how Cargar substitutes pictures: it registers the one it wants under the map's name
// beforehand. Each texture put in the map is also noted in tomadas, which Descargar goes through
// to release them, so a name that cannot be found leaves its slot empty and nothing noted.
void CArchivosSim::TexturasMapa(Bsp_Map& mapa, const std::vector<std::string>& carpetas,
                                std::vector<CGFX3DTexture*>& tomadas)
{
    for (int i = 0; i < mapa.GetNumTexturas(); ++i) {
        if (mapa.GetTextura(i))
            continue;
        const char* nombre = mapa.GetNombreTextura(i);
        CGFX3DTexture* t = gfxTextureList.Busca(nombre) ? gfxTextureList.GetTexture(nombre) : nullptr;
        // The search stops at the first folder that holds the file, so the order of carpetas is an
        // order of preference.
        for (std::size_t k = 0; !t && k < carpetas.size(); ++k) {
            const std::string ruta = carpetas[k] + nombre;
            if (Existe(ruta.c_str()))
                t = gfxTextureList.GetTexture(nombre, ruta.c_str());
        }
        if (!t)
            continue;
        tomadas.push_back(t);
        mapa.CambiarTextura(nombre, t);
    }
}

bool CArchivosSim::Vallas(const char* carpeta, const uint8_t* tableros)
{
    return ComponerVallas(carpeta, tableros);
}

// Both ends of the range are included and clamped to 0 to 255: 160 to 191 replaces 32 entries and
// leaves the rest alone, so several files can be laid over one palette. If the file cannot be
// loaded, nothing is written. The mask leaves 0x00RRGGBB, the form ColorMasCercano takes apart.
bool CArchivosSim::Paleta(const char* ruta, int desde, int hasta, uint32_t* paleta)
{
    CGFXPalette p;
    if (!p.Load(ruta))
        return false;
    for (int i = std::max(0, desde); i <= std::min(255, hasta); ++i) {
        paleta[i] = p.GetBase(i).Valor() & 0xFFFFFFu;
    }
    return true;
}

CArchivosSim& ArchivosMotor()
{
    // Built on the first call and shared from then on by each simulator that has no file access of
    // its own.
    static CArchivosSim archivos;
    return archivos;
}

// ---- derived values ----

SCespedSim CespedDeCondicion(int condicion)
{
    // A digit of -1 means that the condition fixes none, and Cargar then draws one from 0 to 5.
    // The fixed digits run from 6 to 9, so the two ranges never meet.
    SCespedSim c;
    switch (condicion) {
    case 0: c = {0, 6, "seco", "normal", false}; break;
    case 1: c = {1, -1, "normal", "normal", false}; break;
    case 2: c = {2, 7, "lluvia", "normal", true}; break;
    case 3: c = {3, 8, "lluvia", "normal", true}; break;
    case 4: c = {4, 9, "nieve", "nieve", true}; break;
    default: c = {1, -1, "", "normal", false}; break;
    }
    return c;
}

int NivelPublicoSim(int porcentaje)
{
    // The lower bound belongs to the higher level: 32 gives 1, 33 gives 2, 65 gives 2 and 66 gives
    // 3.
    return porcentaje < 33 ? 1 : (porcentaje < 66 ? 2 : 3);
}

int DigitoPublicoSim(int porcentaje)
{
    // Integer division makes steps of 20 that begin one early: 38 gives 39 / 20 = 1, 39 gives 40 /
    // 20 = 2, and 99 gives 5, held to 4. An empty ground gives 0, raised to 1, so RenombrarCero
    // never ignores the result.
    return std::min(4, std::max(1, (porcentaje + 1) / 20));
}

int NivelBarroSim(int barro)
{
    // The result becomes the number in the mud model's file name: 3 asks for barro3.p3d, while 0
    // and 6 both fall back to barro1.p3d.
    return barro == 0 || barro > 5 ? 1 : barro;
}

// ---- the networked wait ----

void CSesionRedSim::EnviarSonido(const SMensajeSonidoRed& m)
{
    // An empty packet means there is nothing to send, and the connection is not used.
    const std::vector<uint8_t> d = red::EmpaquetarSonido(m);
    if (!d.empty())
        Enviar(d.data(), static_cast<int>(d.size()));
}

// Announces this machine, then waits until each of the others has announced itself. The count in
// maquinas includes this one, so 1 or less returns at once, though the announcement has still gone
// out. There is one time limit for the whole wait, not one for each machine, and running out of it
// returns false.
bool EsperarMaquinasSim(CSesionRedSim& red, int propia, int maquinas, uint32_t (*reloj)(),
                        void (*aviso)(void* datos, const char* nombre), void* datos)
{
    red.EnviarListo(propia);
    if (maquinas <= 1)
        return true;
    bool vistas[256] = {};
    int faltan = maquinas - 1;
    const uint32_t inicio = reloj();
    while (faltan > 0) {
        // The subtraction is unsigned, so it stays right when the clock wraps: from 0xFFFFFFF0 to
        // 0x10 gives 0x20, 32 ms.
        const uint32_t pasado = reloj() - inicio;
        if (pasado >= kEsperaRedMaxMs)
            return false;
        SMensajeRedSim m;
        // Only what is left of the limit is passed on. It cannot wrap below zero, because the test
        // above has already returned once the limit is reached. A false answer just goes round to
        // that test again.
        if (!red.Recibir(m, kEsperaRedMaxMs - pasado))
            continue;
        // Other kinds of message, this machine's own and repeats are skipped without lowering the
        // count, otherwise one machine announcing itself twice would stand for two. The range
        // tests must come before vistas is indexed with a number that arrived over the network.
        if (m.nTipo != 6 || m.nMaquina == propia || m.nMaquina < 0 || m.nMaquina >= 256 || vistas[m.nMaquina])
            continue;
        vistas[m.nMaquina] = true;
        --faltan;
        if (aviso)
            aviso(datos, m.sNombre.c_str());
    }
    return true;
}

// ---- the loader ----

namespace {

constexpr int kCapacidadRepeticion = 500;

const char* const kRutasSpritesAtaque[2] = {"Simuldat\\Texturas\\Otros\\AzulAtaque.gif",
                                            "Simuldat\\Texturas\\Otros\\RojaAtaque.gif"};
const char* const kRutaMallaEstela = "simuldat\\flechatiro.mpp";
const char* const kRutaEsqueletoEstela = "Simuldat\\Esqbiped_Rabo.fsq";
const char* const kRutaTexturaEstela = "Simuldat\\texturas\\Otros\\flechatiro.gif";
// The hoardings' picture, whose boards the stadium's two hoarding textures are composed from.
const char* const kCarpetaVallas = "simuldat\\estadios\\texturas";
// The first column serves hardware rendering and the second software. The order of the rows
// matters too: Cargar scales the first six by 0.5 and the last three by 2, by index alone.
const char* const kRutasCursores[9][2] = {
    {"simuldat\\modelos\\cursores\\curjugamarillo.o3d", "simuldat\\cespedesSW\\curjugamarillo.o3d"},
    {"simuldat\\modelos\\cursores\\curjugverde.o3d", "simuldat\\cespedesSW\\curjugverde.o3d"},
    {"simuldat\\modelos\\cursores\\curjugazul.o3d", "simuldat\\cespedesSW\\curjugazul.o3d"},
    {"simuldat\\modelos\\cursores\\curjugrojo.o3d", "simuldat\\cespedesSW\\curjugrojo.o3d"},
    {"simuldat\\modelos\\cursores\\curpasazul.o3d", "simuldat\\cespedesSW\\curpasazul.o3d"},
    {"simuldat\\modelos\\cursores\\curpasrojo.o3d", "simuldat\\cespedesSW\\curpasrojo.o3d"},
    {"simuldat\\modelos\\cursores\\flechaverde.o3d", "simuldat\\cespedesSW\\flechaverde.o3d"},
    {"simuldat\\modelos\\cursores\\flechaamarilla.o3d", "simuldat\\cespedesSW\\flechaamarilla.o3d"},
    {"simuldat\\modelos\\cursores\\flecharoja.o3d", "simuldat\\cespedesSW\\flecharoja.o3d"},
};

// The nearest entry of a palette (0x00RRGGBB) to a colour, entry 0 left out.
uint8_t ColorMasCercano(const uint32_t* paleta, uint32_t c)
{
    // Compares squared distances in red, green and blue, which order the colours as the true
    // distances would without a root. The -1 marks that nothing has been measured yet. Only a
    // strictly smaller distance replaces the best, so among equal colours the lowest index wins.
    int mejor = 1;
    long distancia = -1;
    for (int i = 1; i < 256; ++i) {
        const long dr = static_cast<long>((paleta[i] >> 16) & 255) - static_cast<long>((c >> 16) & 255);
        const long dg = static_cast<long>((paleta[i] >> 8) & 255) - static_cast<long>((c >> 8) & 255);
        const long db = static_cast<long>(paleta[i] & 255) - static_cast<long>(c & 255);
        const long d = dr * dr + dg * dg + db * db;
        if (distancia < 0 || d < distancia) {
            distancia = d;
            mejor = i;
        }
    }
    return static_cast<uint8_t>(mejor);
}

}  // namespace

bool CSimulador::ModoPaleta8Bits()
{
    return GFXGetDepth() == 8;
}

// Files that cannot be found do not make the load fail. The result is false without match data,
// when PrepararPartido says so, or when the other machines do not all announce themselves in time.
// In the last two cases the load still runs to its end and m_bCargado is set, so Descargar has to
// be called after a false result as well.
bool CSimulador::Cargar(const char* repeticion, CSesionRedSim* red, uint8_t flags)
{
    (void)repeticion;
    (void)flags;
    if (!m_pControl)
        return false;
    CAzarPartido azar(*this);
    CControlPartido& c = *m_pControl;
    const COpcionesPartido& o = c.m_Opciones;
    // A file access set in m_pArchivos takes the place of the engine's, but only for what goes
    // through f. The loading screen's pictures, the figures' meshes and the shot trail are handed
    // their paths directly.
    CArchivosSim& f = m_pArchivos ? *m_pArchivos : ArchivosMotor();
    SEscenaSim& e = m_Escena;
    const int modo = o.m_nModo;
    const bool hw = ModoHardware();
    const bool p8 = ModoPaleta8Bits();
    const bool noche = c.m_bNoche != 0;
    const bool lluvia = c.m_nLluvia != 0, nieve = c.m_nNieve != 0;
    // 1, 2. The indicators, and the secret team's drawing.
    m_bIndicadores = 1;
    m_bDibujoOculto = 0;
    for (const CEquipoControl& b : c.m_aEquipos) {
        // An unnamed team ends the search instead of being passed over: if the first has no name,
        // the second is not looked at.
        if (!b.m_pszNombre || !*b.m_pszNombre)
            break;
        if (std::strcmp(b.m_pszNombre, "GLOW TRICK") == 0)
            m_bDibujoOculto = 1;
    }
    // 3. Input devices and network role.
    ConfigurarMandos();
    m_nRolRed = o.m_nRol;
    m_nJugadoresRed = static_cast<uint8_t>(o.m_nNumMaquinas & 0xFF);
    m_pSesionRed = red;
    // Without a session the identifier keeps its earlier value. With one it is the role, and the
    // wait at the end uses it to tell this machine's own announcements from the others'.
    if (red)
        m_nIdRed = m_nRolRed;
    // 5. A watched match switches the display to 3D now, so that the loading screen shows.
    if ((modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D ||
         modo == COpcionesPartido::kModoRepeticion) && !m_bSinVentana &&
        CGFXMainWindow::pMainWnd && CGFXMainWindow::pMainWnd->IsCreated())
        PrepararModo3D();
    // 7. Palette and loading screen.
    std::memset(e.aPaleta, 0, sizeof e.aPaleta);
    // The palette was zeroed just before, so a failed load leaves black and not the colours of an
    // earlier match. The stadium and the grass later replace entries 160 to 191 and 10 to 63.
    f.Paleta("simuldat\\simulklb6.pal", 0, 255, e.aPaleta);
    m_nProgresoCarga = 0;
    if (modo != COpcionesPartido::kModoRapido) {
        m_bCargando = 1;
        if (p8) {
            e.fondoCarga.Create("simuldat\\texturas\\otros\\fondo_soft.gif");
            e.barraCarga.Create("simuldat\\texturas\\otros\\barra_soft.gif");
        } else {
            e.fondoCarga.Create("simuldat\\texturas\\otros\\fondo.gif");
            e.barraCarga.Create("simuldat\\texturas\\otros\\barra_progreso.gif");
        }
    } else {
        m_bCargando = 0;
    }
    const bool tresD = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D ||
                       modo == COpcionesPartido::kModoRepeticion;
    // 5. Outside the 3D modes the animation set comes now.
    if (!tresD)
        CargarAnimaciones();
    // 8. Animations and the figures' mesh.
    if (tresD) {
        // Step 1 is not shown from here: CargarAnimaciones shows it itself, between indexing the
        // clips and indexing the gestures.
        MostrarPasoCarga(0);
        CargarAnimaciones();
        if (f.Existe("simuldat\\jugador.mpp"))
            m_Figuras.Cargar("simuldat\\jugador.mpp");
        if (f.Existe("simuldat\\portero.mpp"))
            m_Figuras.CargarPortero("simuldat\\portero.mpp");
        // The faces play their gestures in hardware rendering; the match's light on the figures.
        m_Figuras.PonerGestos(hw ? &m_PiezaGestos : nullptr);
        m_Figuras.CrearMateriales(noche, lluvia || nieve);
        MostrarPasoCarga(3);
    }
    // 9. Goals, scaled to the pitch; the goal at -x turned half a turn.
    const int largo = c.m_Datos.m_nLargo > 0 ? c.m_Datos.m_nLargo : 105;
    // A length or width that is zero or negative falls back to the standard 105 by 70 pitch.
    const int ancho = c.m_Datos.m_nAncho > 0 ? c.m_Datos.m_nAncho : 70;
    m_fMitadLargo = static_cast<float>(largo) / 2.0f;
    m_fMitadAncho = static_cast<float>(ancho) / 2.0f;
    MostrarPasoCarga(8);
    // The nets find their texture by name while they are drawn: it is kept until the match is
    // unloaded.
    if (hw && f.Textura("Red4.gif", "simuldat\\cespedes\\Red4.gif", 5))
        e.aNombresTomados.push_back("Red4.gif");
    for (int i = 0; i < 2; ++i) {
        CPorteriaSim& p = m_aPorterias[i];
        if (f.Porteria(p, hw ? "simuldat\\cespedes\\" : "simuldat\\cespedesSW\\", kCapacidadRepeticion)) {
            // The goal models are made for a 105 by 70 pitch, whose halves are 52.5 and 35. A
            // pitch 110 long gives 55 / 52.5, about 1.05 along x, and the height is never scaled.
            p.PonerEscala(m_fMitadLargo / 52.5f, m_fMitadAncho / 35.0f, 1.0f);
            if (i == 0)
                p.PonerDireccion(0.0f, 0.0f, -static_cast<float>(M_PI));
            p.PrepararVolumenes();
        } else {
            // No goal models: the standard goal built in memory, so the match still plays.
            p.Liberar();
            // Liberar comes first so that nothing left by a partial load remains under the built
            // goal. The sign is the end of the pitch: -1 for goal 0, 1 for goal 1.
            p.CrearEstandar(m_fMitadLargo, i == 0 ? -1 : 1, kCapacidadRepeticion);
        }
    }
    // 10. Stadium.
    MostrarPasoCarga(2);
    CarpetaEstadio(e.szCarpetaEstadio);
    const std::string carpeta = e.szCarpetaEstadio;
    const int publico = c.m_Datos.m_nAsistencia;
    const bool forzado = c.m_Datos.m_bModelo != 0;
    // The comparison is exact, so the folder has to match in case and closing separator to count
    // as the generic one.
    const bool generico = forzado || carpeta == "simuldat\\estadios\\generico\\";
    const int detalle = o.m_nDetalleEstadio;
    e.bModular = 0;
    // Detail 2 loads no stadium, only a light box and a palette. Detail 1 takes the software
    // stadium even under hardware rendering. Any other value gives the complete one, provided
    // rendering is in hardware.
    if (detalle != 2) {
        const bool completo = hw && detalle != 1;
        bool precargadas = false;
        if (completo && !p8 && generico) {
            f.Textura("Exterior1.GIF", "simuldat\\Estadios\\generico\\Exterior1.GIF", 2);
            if (noche)
                f.Textura("exterior2n.gif", "simuldat\\Estadios\\generico\\exterior2n.gif", 2);
            else
                f.Textura("exterior2.gif", "simuldat\\Estadios\\generico\\exterior2.gif", 2);
            // Remembers that these two were put in the list ahead of the maps, so that the release
            // further down happens only when they were really requested.
            precargadas = true;
        }
        if (completo && !p8) {
            f.Textura("banquillo.GIF", "simuldat\\estadios\\texturas\\banquillo.GIF", 2);
            f.RenombrarCero(DigitoPublicoSim(publico));
        }
        if (hw) {
            const std::string cielo =
                carpeta + "cielo" + (noche ? "noche" : "dia") + (lluvia || nieve ? "nubes" : "") + ".BMP";
            // The file varies with the hour and the weather, cielonochenubes.BMP on a rainy night
            // for instance, but it is registered under one fixed name. TexturasMapa looks in the
            // list first, so a map that names cielo.bmp receives this match's sky. The name is let
            // go once the map has its texture.
            f.Textura("cielo.bmp", cielo.c_str(), 1);
            f.Mapa(e.cielo, "simuldat\\cespedes\\cielo.bsp");
            f.TexturasMapa(e.cielo, {carpeta, "simuldat\\cespedes\\"}, e.aTexturasTomadas);
            f.LiberarTextura("cielo.bmp");
        }
        e.nNivelPublico = NivelPublicoSim(publico);
        const char* mascaras = "simuldat\\estadios\\texturas\\mask";
        if (completo) {
            if (!generico) {
                f.Estadio(m_Estadio, (carpeta + (noche ? "estadionoche.bsp" : "estadio.bsp")).c_str(), mascaras,
                          e.nNivelPublico);
                f.Mapa(e.suelo, (carpeta + (noche ? "suelonoche.bsp" : "suelo.bsp")).c_str());
            } else {
                e.bModular = 1;
                e.bloque = SBloqueModularSim::De(c.m_Datos);
                f.EstadioModular(m_Estadio, "simuldat\\Estadios\\generico", mascaras, e.bloque, e.nNivelPublico,
                                 noche);
            }
            // The stadium's own folder comes first, so a picture of its own is preferred to a
            // shared one of the same name.
            const std::vector<std::string> carpetas = {carpeta, "simuldat\\estadios\\texturas\\",
                                                       "simuldat\\estadios\\texturas\\mask\\",
                                                       "simuldat\\Estadios\\generico\\"};
            f.TexturasMapa(m_Estadio, carpetas, e.aTexturasTomadas);
            // Pieza hands out a constant reference, while filling in the textures changes the
            // piece, hence the cast.
            for (int i = 0; i < m_Estadio.NumPiezas(); ++i)
                f.TexturasMapa(const_cast<CGFX_BspModelo&>(m_Estadio.Pieza(i)), carpetas, e.aTexturasTomadas);
            f.TexturasMapa(e.suelo, carpetas, e.aTexturasTomadas);
            if (!p8)
                f.LiberarTextura("banquillo.GIF");
        } else {
            f.Estadio(m_Estadio,
                      noche ? "simuldat\\Estadios\\bspSoftWare\\noche\\estadio.bsp"
                            : "simuldat\\Estadios\\bspSoftWare\\dia\\estadio.bsp",
                      mascaras, e.nNivelPublico);
        }
        // The light box.
        C3DPoint a, b;
        // The stadium's own reference points count only on a clear day, and only if both are
        // present and neither equals a default point. Night, rain or snow takes the second box
        // whatever the stadium says, and a clear day without usable points takes the last.
        if (!noche && !lluvia && !nieve && m_Estadio.PtRef(1, 3, a) && m_Estadio.PtRef(1, 4, b) &&
            !(a == C3DPoint()) && !(b == C3DPoint())) {
            e.aCajaLuz[0] = a;
            e.aCajaLuz[1] = b;
        } else if (noche || lluvia || nieve) {
            e.aCajaLuz[0] = C3DPoint(0, 0, 0);
            e.aCajaLuz[1] = C3DPoint(20, 0, 308);
        } else {
            e.aCajaLuz[0] = C3DPoint(-100, 0, 0);
            e.aCajaLuz[1] = C3DPoint(0, 200, 308);
        }
        if (precargadas) {
            // The same night test as at loading picks the name, so what is released is what was
            // registered.
            f.LiberarTextura("Exterior1.GIF");
            f.LiberarTextura(noche ? "exterior2n.gif" : "exterior2.gif");
        }
        MostrarPasoCarga(10);
        // The boards the home club has sold, on the stadium's hoardings.
        if (completo)
            f.Vallas(kCarpetaVallas, c.m_Datos.m_aVallas);
        f.Paleta("simuldat\\paletasoft.pal", 160, 191, e.aPaleta);
    } else {
        // With no stadium only the hour decides the box; rain and snow play no part here.
        e.aCajaLuz[0] = noche ? C3DPoint(0, 0, 0) : C3DPoint(-100, 0, 0);
        e.aCajaLuz[1] = noche ? C3DPoint(0, 0, 308) : C3DPoint(0, 200, 308);
        f.Paleta("simuldat\\estadios\\g0\\paleta.pal", 160, 191, e.aPaleta);
        if (hw)
            f.Vallas(kCarpetaVallas, c.m_Datos.m_aVallas);
    }
    // 11. Radar and titles.
    MostrarPasoCarga(6);
    // 12. Ball and grass.
    const SCespedSim cesped = CespedDeCondicion(c.m_Datos.m_nTerreno);
    m_Balon.Crear(1, cesped.nCondicionBalon);
    e.nDigitoCesped = cesped.nDigito >= 0 ? cesped.nDigito : Random() % 6;
    // The crowd's digit was given to the same renaming earlier, so the stadium has to be loaded
    // before this call. A drawn 0 goes no further than RenombrarCero.
    f.RenombrarCero(e.nDigitoCesped);
    // Turning the grass off also leaves out the stadium's shadow, the mud and the tackle marks,
    // which are all loaded inside this block.
    if (o.m_bCesped) {
        if (hw) {
            std::string gris = "simuldat\\cespedes\\grises\\gris1";
            gris += static_cast<char>('a' + Random() % 6);
            gris += ".bmp";
            if (c.m_Datos.m_nTerreno == 1) {
                gris = carpeta + "grass.bmp";
                if (!f.Existe(gris.c_str()))
                    gris = "simuldat\\estadios\\generico\\grass.bmp";
            }
            // One of six greys, a to f, or the ground's own grass.bmp in condition 1, always goes
            // under the name gris1a.bmp, so the pitch map finds the chosen picture by that name.
            f.Textura("gris1a.bmp", gris.c_str(), 4);
            std::string parte = noche ? "noche" : "dia";
            if (c.m_Datos.m_nTerreno == 1)
                parte += "0" + std::to_string(1 + Random() % 3);
            // Condition 2 at night gives simuldat\cespedes\lluvia\CESPEDlluvianoche.bsp. Only
            // condition 1 adds a variant from 01 to 03, as in CESPEDnormaldia02.bsp.
            const std::string modelo = std::string("simuldat\\cespedes\\") + cesped.pszPalabra + "\\CESPED" +
                                       cesped.pszPalabra + parte + ".bsp";
            f.Mapa(e.cesped, modelo.c_str());
            f.TexturasMapa(e.cesped,
                           {std::string("simuldat\\cespedes\\") + cesped.pszPalabra + "\\", "simuldat\\cespedes\\"},
                           e.aTexturasTomadas);
            f.LiberarTextura("gris1a.bmp");
        } else {
            // In software the hour is part of the folder and not of the file name: snow at night
            // reads CESPEDnieve.bsp from the folder nievenoche. Conditions 0 to 3 share the
            // folders of the normal pitch.
            const std::string sw = std::string("simuldat\\cespedesSW\\") + cesped.pszPalabraSoft + (noche ? "noche" : "");
            const bool esNieve = std::strcmp(cesped.pszPalabraSoft, "nieve") == 0;
            f.Paleta((sw + (esNieve ? "\\CESPEDnieve.pal" : "\\hierbanormal.pal")).c_str(), 10, 63, e.aPaleta);
            f.Mapa(e.cesped, (sw + "\\CESPED" + cesped.pszPalabraSoft + ".bsp").c_str());
            f.TexturasMapa(e.cesped, {sw + "\\", "simuldat\\cespedesSW\\"}, e.aTexturasTomadas);
        }
        MostrarPasoCarga(7);
        if (!forzado && detalle != 2) {
            // Has to be registered before the shadow's map is filled in, because TexturasMapa
            // would otherwise load the plain picture from the folder, without its alpha.
            if (f.TexturaAlfa("sombra.gif", (carpeta + "sombra.gif").c_str(), nullptr))
                e.aNombresTomados.push_back("sombra.gif");
            f.Mapa(e.sombraEstadio, (carpeta + "sombra.bsp").c_str());
            f.TexturasMapa(e.sombraEstadio, {carpeta}, e.aTexturasTomadas);
        }
        e.nNivelBarro = NivelBarroSim(c.m_Datos.m_nBarro);
        if (f.TexturaAlfa("barro1alfa.gif", "simuldat\\cespedes\\barro1.gif", "simuldat\\cespedes\\barro1alfa.gif"))
            e.aNombresTomados.push_back("barro1alfa.gif");
        if (f.Modelo(e.barro, ("simuldat\\cespedes\\barro" + std::to_string(e.nNivelBarro) + ".p3d").c_str())) {
            e.barro.SetScale(100.0f, 100.0f, 100.0f);
            e.barro.PonNombreTextura("barro1alfa.gif");
        }
        // A wet or muddy pitch keeps the marks of the tackles.
        if (c.m_nLluvia != 0 || c.m_Datos.m_nBarro > 1)
            e.marcas.Cargar(f, e.aNombresTomados);
    }
    // The ball's model (radius 0.11 m, drawn 1.1 times larger) and the panels wrapped round it.
    if (f.Modelo(e.balon, "simuldat\\modelos\\balon0.o3d")) {
        e.balon.SetScale(1.1f, 1.1f, 1.1f);
        // The panels are registered under whatever name the model carries, since it is looked up
        // by that name. A model that names no texture gets none.
        if (*e.balon.NombreTextura() && f.Textura(e.balon.NombreTextura(), "simuldat\\modelos\\balon.bmp", 2))
            e.aNombresTomados.push_back(e.balon.NombreTextura());
    }
    // 13. Shadow model, corner flags, cursors.
    if (f.Modelo(e.sombraJugador, "simuldat\\Modelos\\ridisombra.p3d"))
        e.sombraJugador.SetScale(1.0f, 1.0f, 0.75f);
    MostrarPasoCarga(9);
    f.Modelo(e.banderines, "simuldat\\modelos\\banderin.p3d");
    for (int i = 0; i < 9; ++i) {
        if (!f.Modelo(e.cursores[i], kRutasCursores[i][hw ? 0 : 1]))
            continue;
        const float s = i < 6 ? 0.5f : 2.0f;
        e.cursores[i].SetScale(s, s, 1.0f);
    }
    // 14. Pitch lines.
    m_LineasCampo.Cargar(m_fMitadLargo, m_fMitadAncho, hw, noche);
    // 15. Colour maps between the window's palette (the engine's grey ramp here) and ours.
    {
        uint32_t ventana[256];
        for (int i = 0; i < 256; ++i)
            ventana[i] = static_cast<uint32_t>(i) * 0x010101u;
        // The palette must be complete by now, because later changes to it would not reach these
        // maps. Window entry 128 is the grey 0x808080, and the first map holds the entry of ours
        // closest to it; the second goes the other way. Entry 0 is set apart below because
        // ColorMasCercano never returns it.
        for (int i = 1; i < 256; ++i) {
            e.aMapaAPaleta[i] = ColorMasCercano(e.aPaleta, ventana[i]);
            e.aMapaDePaleta[i] = ColorMasCercano(ventana, e.aPaleta[i]);
        }
        e.aMapaAPaleta[0] = e.aMapaDePaleta[0] = 0;
    }
    // 16 to 18. The scene set-up, the teams and the officials.
    const bool listo = PrepararPartido();
    MostrarPasoCarga(4);
    for (CFiguraSim& o : m_aFigurasOficiales)
        PrepararFigura(o, 2);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 11; ++k)
            m_anAlineacion[i][k] = c.m_aEquipos[i].m_aJugadores[k].m_nId;
    // 19. Flag and cards.
    if (f.Modelo(e.banderin, "simuldat\\modelos\\banderin.o3d"))
        e.banderin.SetScale(0.5f, 0.5f, 0.5f);
    f.Modelo(e.tarjetaAmarilla, "simuldat\\modelos\\tarjetaamarilla.o3d");
    f.Modelo(e.tarjetaRoja, "simuldat\\modelos\\tarjetaRoja.o3d");
    // Their colours (and the corner flags') are found by name while they are drawn: kept until the
    // match is unloaded.
    for (const char* t : {"amarilla.bmp", "roja.bmp", "banderin.bmp"})
        if (f.Textura(t, (std::string("simuldat\\modelos\\") + t).c_str(), 1))
            e.aNombresTomados.push_back(t);
    // 20. Benches.
    ColocarBanquillos();
    // 22. Sound.
    MostrarPasoCarga(5);
    // A replay prepares no sound, though Descargar ends the sound in every mode.
    if (modo != COpcionesPartido::kModoRepeticion)
        PrepararSonido();
    // 23, 24. Weather and the arrow.
    MostrarPasoCarga(11);
    CargarClima();
    MostrarPasoCarga(12);
    // The two attack sprites, and the shot trail with, on an 8-bit display, its colours fitted
    // to the simulator's palette.
    for (const char* ruta : kRutasSpritesAtaque) {
        // The name is a pointer into the constant path, just past its last separator:
        // AzulAtaque.gif for the first. A path added to the table without a separator would make
        // strrchr return null.
        const char* nombre = std::strrchr(ruta, '\\') + 1;
        if (f.Textura(nombre, ruta, 1))
            e.aNombresTomados.push_back(nombre);
    }
    // The trail needs its mesh, skeleton and texture together, so if one of them is absent it is
    // not created at all.
    if (f.Existe(kRutaMallaEstela) && f.Existe(kRutaEsqueletoEstela) && f.Existe(kRutaTexturaEstela)) {
        CGFXPalette paleta;
        for (int i = 0; i < 256; ++i)
            paleta.Set(i, CColor(static_cast<uint32_t>(e.aPaleta[i])));
        m_Estela.Crear(kRutaMallaEstela, kRutaEsqueletoEstela, kRutaTexturaEstela,
                       p8 && modo != COpcionesPartido::kModoRapido ? &paleta : nullptr);
        m_Estela.m_bNoche = noche ? 1 : 0;
    }
    // 25. The other machines.
    bool resultado = listo;
    // The wait comes last because it begins by announcing this machine as ready, which must not
    // reach the others while the scene is still loading.
    if (red) {
        MostrarPasoCarga(13);
        // The callback is a plain function pointer and can carry no state, so the simulator
        // travels through datos and is cast back here.
        struct SAviso {
            static void Llamar(void* datos, const char* nombre)
            {
                static_cast<CSimulador*>(datos)->MostrarPasoCarga(14, nombre);
            }
        };
        if (!EsperarMaquinasSim(*red, m_nIdRed, m_nJugadoresRed, m_pReloj, &SAviso::Llamar, this))
            resultado = false;
    }
    // 26. Done.
    MostrarPasoCarga(15);
    e.fondoCarga.Destroy();
    e.barraCarga.Destroy();
    m_bCargando = 0;
    e.bEscenaLista = 1;
    e.bJugadoresListos = 1;
    m_bVolverAPantalla = 1;  // the first tick places everyone for the kick-off
    // Read at the very end, so that the time spent loading and waiting for the other machines does
    // not count towards the first tick.
    m_nTiempoTick = m_pReloj();
    m_bCargado = true;
    return resultado;
}

// Does nothing unless a load has run to its end, so a second call in a row is harmless. It frees
// what Cargar took and empties the lists that record it, leaving the simulator ready to load
// another match.
void CSimulador::Descargar()
{
    if (!m_bCargado)
        return;
    // The session is only forgotten, not closed or destroyed: it was passed in to Cargar and stays
    // with its owner.
    m_pSesionRed = nullptr;
    m_Sonido.Terminar();
    SEscenaSim& e = m_Escena;
    e.barro.Destroy();
    e.marcas.Liberar();
    e.sombraEstadio.Destroy();
    e.cielo.Destroy();
    e.suelo.Destroy();
    e.cesped.Destroy();
    e.banderin.Destroy();
    e.tarjetaAmarilla.Destroy();
    e.tarjetaRoja.Destroy();
    e.clima.Destroy();
    e.charcos.Destroy();
    if (e.pTexturaCharco)
        gfxTextureList.Release(e.pTexturaCharco);
    e.pTexturaCharco = nullptr;
    e.banderines.Destroy();
    e.balon.Destroy();
    e.sombraJugador.Destroy();
    for (CGFX3DModelo& m : e.cursores)
        m.Destroy();
    e.fondoCarga.Destroy();
    e.barraCarga.Destroy();
    // Textures taken for the maps go back by pointer, one release for each entry, even if the same
    // texture was noted several times. Those kept for drawing go back by name in the loop below.
    // Clearing both lists keeps the next unload from releasing them again.
    for (CGFX3DTexture* t : e.aTexturasTomadas)
        gfxTextureList.Release(t);
    e.aTexturasTomadas.clear();
    for (const std::string& n : e.aNombresTomados)
        gfxTextureList.ReleaseTexture(n.c_str());
    e.aNombresTomados.clear();
    e.bEscenaLista = e.bJugadoresListos = 0;
    for (auto& lado : m_aFiguras)
        for (CFiguraSim& fig : lado) {
            // The kit is only pointed to from here, so the pointer is dropped and nothing is freed
            // through it.
            fig.m_pKit = nullptr;
            fig.m_Malla.Destroy();
        }
    for (CFiguraSim& fig : m_aFigurasOficiales)
        fig.m_Malla.Destroy();
    m_Figuras.Liberar();
    m_aPorterias[0].Liberar();
    m_aPorterias[1].Liberar();
    m_Estela.Liberar();
    m_Estadio.Liberar();
    m_LineasCampo.Liberar();
    // Comes after the figures, which were given a pointer to the gesture piece that this call
    // empties.
    LiberarAnimaciones();
    m_bCargado = false;
}
