// The replay tracks of the clock, the ball and the nets, stepped through for a saved goal, and the
// goal save itself: a video of the recorded stretch or a numbered goal file.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "competitions/controlpartido.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/win/rutas.h"
#include "simulator/simulador.h"

namespace {

constexpr int kMinutosPeriodoGol[4] = {0, 45, 90, 105};
constexpr int kMaxSufijoVideoGol = 999;

template <class T>
SPistaRepeticion PistaDeAnilloGol(const CAnillo<T>& a)
{
    SPistaRepeticion p;
    p.datos = a.Capacidad() ? reinterpret_cast<const uint8_t*>(&a.Slot(0)) : nullptr;
    p.tamRegistro = static_cast<int>(sizeof(T));
    p.capacidad = a.Capacidad();
    p.cuenta = a.GetNum();
    p.primero = a.GetPrimero();
    p.escritura = a.GetEscritura();
    return p;
}

// A track that its owner does not record yet: an empty ring of the file's size.
SPistaRepeticion PistaVaciaGol(int tamRegistro)
{
    SPistaRepeticion p;
    p.tamRegistro = tamRegistro;
    p.capacidad = CRepeticionGol::kCapacidadFormato2;
    return p;
}

// The current index one step on, through the entries held (wrapping past the newest).
template <class T>
void AvanzarAnilloGol(CAnillo<T>& a)
{
    if (a.GetNum() > 0)
        a.SetLectura(a.GetPrimero() + (a.GetLectura() - a.GetPrimero() + a.Capacidad() + 1) % a.Capacidad() % a.GetNum());
}

bool NombreVideoAdmitido(const char* nombre)
{
    return nombre && *nombre && !std::strchr(nombre, '/') && !std::strchr(nombre, '\\') && !std::strchr(nombre, ':') &&
           !std::strstr(nombre, "..") && std::strlen(nombre) < 200;
}

}  // namespace

static_assert(sizeof(SRegistroReloj) == 8, "a clock sample is 8 bytes");
static_assert(sizeof(SMuestraBalon) == 28, "a ball sample is 28 bytes");

// ---- recording and stepping ----

void CSimulador::GrabarPaso()
{
    SRegistroReloj r;
    const int base = m_nPeriodo >= 0 && m_nPeriodo < 4 ? kMinutosPeriodoGol[m_nPeriodo] : 0;
    r.nTiempo = (m_nTicksMitad > 0 ? m_nTicksPeriodo * 180 / m_nTicksMitad : 0) + 4 * base;
    r.nMarcador = (m_aEquipos[1].m_nGoles & 0xFF) * 256 + (m_aEquipos[0].m_nGoles & 0xFF);
    m_PistaReloj.Aniadir(r);
    SMuestraBalon b;
    b.vPos = m_Balon.m_vPos;
    b.vVel = m_Balon.m_vVel;
    m_PistaBalon.Aniadir(b);
    for (CPorteriaSim& p : m_aPorterias)
        p.GrabarEstado();
    if (m_pRepeticionGol)
        m_pRepeticionGol->m_nGrabaciones = static_cast<uint32_t>(m_PistaBalon.GetNum());
}

void CSimulador::BorrarGrabacion()
{
    m_PistaReloj.Vacia();
    m_PistaBalon.Vacia();
    for (CPorteriaSim& p : m_aPorterias)
        p.DimensionarAnillo(p.Pista().capacidad);
    if (m_pRepeticionGol)
        m_pRepeticionGol->m_nGrabaciones = 0;
}

void CSimulador::PasoAdelante()
{
    AvanzarAnilloGol(m_PistaReloj);
    AvanzarAnilloGol(m_PistaBalon);
    if (m_PistaBalon.GetNum() > 0) {
        const SMuestraBalon& b = m_PistaBalon.Slot(m_PistaBalon.GetLectura());
        m_Balon.m_vPos = b.vPos;
        m_Balon.m_vVel = b.vVel;
    }
    for (CPorteriaSim& p : m_aPorterias)
        p.PasoAdelanteReproduccion();
    ++m_nPosicionRepeticion;
}

void CSimulador::IrAlInicio()
{
    m_nPosicionRepeticion = 0;
    m_PistaReloj.SetLectura(m_PistaReloj.GetPrimero() + m_PistaReloj.Capacidad() - 1);
    m_PistaBalon.SetLectura(m_PistaBalon.GetPrimero() + m_PistaBalon.Capacidad() - 1);
    for (CPorteriaSim& p : m_aPorterias)
        p.IniciarReproduccion();
    // One step lands on the oldest sample.
    PasoAdelante();
    m_nPosicionRepeticion = 0;
}

void CSimulador::IrAlFinal()
{
    m_PistaReloj.SetLectura(m_PistaReloj.GetEscritura() + m_PistaReloj.Capacidad() - 1);
    m_PistaBalon.SetLectura(m_PistaBalon.GetEscritura() + m_PistaBalon.Capacidad() - 1);
    if (const SMuestraBalon* b = m_PistaBalon.Ultima()) {
        m_Balon.m_vPos = b->vPos;
        m_Balon.m_vVel = b->vVel;
    }
    for (CPorteriaSim& p : m_aPorterias) {
        p.IrAlFinal();
        p.AplicarEstado();
    }
    m_nPosicionRepeticion = m_PistaBalon.GetNum();
}

std::vector<SPistaRepeticion> CSimulador::PistasRepeticion() const
{
    constexpr int kRegistroFigura = static_cast<int>(sizeof(SEstadoEsqueleto));
    std::vector<SPistaRepeticion> p;
    p.push_back(PistaDeAnilloGol(m_PistaReloj));
    p.push_back(PistaDeAnilloGol(m_PistaBalon));
    for (const CPorteriaSim& g : m_aPorterias)
        p.push_back(g.Pista());
    // The referee, the linesmen and the players on the pitch, each team after its count.
    for (int i = 0; i < 3; ++i)
        p.push_back(PistaVaciaGol(kRegistroFigura));
    for (const CEquipoSim& e : m_aEquipos) {
        SPistaRepeticion cuenta;
        cuenta.bSoloCuenta = true;
        cuenta.cuenta = e.m_nNumJugadores;
        p.push_back(cuenta);
        for (int k = 0; k < e.m_nNumJugadores; ++k)
            p.push_back(PistaVaciaGol(kRegistroFigura));
    }
    return p;
}

// ---- the goal save ----

CGFX3DDevice* CSimulador::DispositivoDibujo() const
{
    return m_pDispositivoSinVentana ? m_pDispositivoSinVentana : gDeviceActual;
}

void CSimulador::TamanoVideoGol(int eleccion, int& ancho, int& alto)
{
    static constexpr int kTamanos[6][2] = {{160, 120}, {176, 144}, {320, 200}, {352, 288}, {640, 480}, {720, 576}};
    if (eleccion >= 0 && eleccion < 6) {
        ancho = kTamanos[eleccion][0];
        alto = kTamanos[eleccion][1];
    } else {
        ancho = 320;
        alto = 240;
    }
}

std::string CSimulador::RutaVideoGol(const char* nombre)
{
    if (!NombreVideoAdmitido(nombre))
        return "";
    for (int n = 1; n <= kMaxSufijoVideoGol; ++n) {
        char ruta[256];
        if (n == 1)
            std::snprintf(ruta, sizeof ruta, "goles\\%s.avi", nombre);
        else
            std::snprintf(ruta, sizeof ruta, "goles\\%s_%d.avi", nombre, n);
        std::string real;
        if (!ResolverRuta(ruta, real))
            return "";
        std::error_code ec;
        if (!std::filesystem::exists(real, ec) && !ec && !std::filesystem::exists(real + ".tmp", ec))
            return ruta;
    }
    return "";
}

std::string CSimulador::GrabarVideoGol(const SGuardarGol& g)
{
    m_bGuardarGolPedido = 0;
    CGFX3DDevice* d = DispositivoDibujo();
    std::string escrito;
    if (g.nEleccion == 1) {
        // The video: the recorded stretch from its start, two steps a frame, at 15 frames a second.
        const std::string ruta = RutaVideoGol(g.pszNombre);
        if (ruta.empty() || !d || !d->Creado())
            return "";
        int ancho = 0, alto = 0;
        TamanoVideoGol(g.nTamano, ancho, alto);
        CAviOut::MakeCompressorList();
        const uint32_t compresor = CAviOut::Compressor(g.nCompresor);
        CAviOut avi;
        // The camera's moves while filming draw nothing from the match.
        const uint32_t semilla = m_nSemillaPartido;
        const uint8_t repeticion = m_bRepeticion;
        m_bRepeticion = 1;
        IrAlInicio();
        if (avi.Init(ancho, alto, 32, ruta.c_str(), compresor) == 0 && avi.InitSave() == 0) {
            bool ok = true;
            const int n = m_PistaBalon.GetNum() / 2;
            for (int i = 0; ok && i < n; ++i) {
                PasoAdelante();
                PasoAdelante();
                m_Camara.Actualizar(60);
                ok = DibujarFrame(*d);
                d->Finish();
                ok = ok && avi.CopyStreamData(*d) == 0;
            }
            if (avi.Close() == 0 && ok)
                escrito = ruta;
        }
        IrAlFinal();
        m_bRepeticion = repeticion;
        m_nSemillaPartido = semilla;
        CAviOut::CleanCompressorList();
        return escrito;
    }
    // The goal file: a thumbnail of the screen, the texts, the match and the tracks.
    CRepeticionGol r;
    if (m_pControl)
        r.RellenarCabecera(*m_pControl, m_aEquipos, m_Escena.nDigitoCesped);
    CGFXSurface miniatura;
    if (d && d->Creado() &&
        d->GetThumbNail(miniatura, CRepeticionGol::kAnchoMiniatura, CRepeticionGol::kAltoMiniatura))
        r.PonerMiniatura(miniatura);
    r.PonerTexto(CRepeticionGol::kTitulo, g.pszTitulo);
    r.PonerTexto(CRepeticionGol::kSubtitulo, g.pszSubtitulo);
    if (m_pControl) {
        r.PonerTexto(CRepeticionGol::kTextoPartido1, m_pControl->m_szTexto1);
        r.PonerTexto(CRepeticionGol::kTextoPartido3, m_pControl->m_szTexto3);
        r.PonerTexto(CRepeticionGol::kTextoPartido2, m_pControl->m_szTexto2);
    }
    return r.Grabar(PistasRepeticion());
}
