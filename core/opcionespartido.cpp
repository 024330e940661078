// COpcionesPartido: the defaults from the machine's capabilities, the screen
// modes and the 149-byte file record.
#include "core/opcionespartido.h"

#include <cstdlib>

#include "core/contexto.h"
#include "core/opciones.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/gfx/api3d.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

// The platform's answers. The engine draws in software into its surfaces (one
// device, every mode of the known sizes); it has no hardware 3D interface and
// the sound library reports no device yet. The physical memory is taken as a
// machine of today's size: the small-memory settings are for machines of
// less than 32 MB.
class CCapacidadesPlataforma : public CCapacidadesPartido {
public:
    // The engine's 3D interface counts where watched matches can go to the match simulator in 3D.
    bool Hay3D() override { return SimuladorEnPartidos(); }
    // The software interface is there unconditionally; the 3D one counts only while
    // Dispositivo3D() finds a device, so the answer can change with KLB_SIMULADOR.
    bool HayInterfaz(int interfaz) override
    {
        return interfaz == kInterfazSoftware || (interfaz == kInterfaz3D && Dispositivo3D());
    }
    bool Puede3D(int interfaz) override { return interfaz == kInterfaz3D && Dispositivo3D(); }
    int NumDispositivos(int interfaz) override
    {
        return interfaz == kInterfazSoftware ? 1 : (interfaz == kInterfaz3D && Dispositivo3D() ? 1 : 0);
    }
    bool HayDispositivo(int interfaz, int dispositivo) override
    {
        return dispositivo == 0 && (interfaz == kInterfazSoftware || (interfaz == kInterfaz3D && Dispositivo3D()));
    }
    bool ModoValido(int interfaz, int dispositivo, int ancho, int alto, int profundidad) override
    {
        // For the 3D interface this check also establishes that Dispositivo3D() has a device,
        // which the loop below relies on without testing for null.
        if (!HayDispositivo(interfaz, dispositivo))
            return false;
        if (interfaz == kInterfaz3D) {
            const CGFXDevice3D* d = Dispositivo3D();
            for (int i = 0; i < d->GetNumModes(); ++i) {
                const CGFXModoPantalla m = d->GetMode(i);
                // A requested depth of 16 or less accepts a mode of that size at whatever depth it
                // has; a larger one must equal the mode's own depth.
                if (m.ancho == ancho && m.alto == alto && (profundidad <= 16 || m.profundidad == profundidad))
                    return true;
            }
            return false;
        }
        // The software interface ignores the depth. These are the same six sizes as in kTamanos,
        // so a size added to one list has to be added to the other.
        return (ancho == 320 && (alto == 200 || alto == 240)) || (ancho == 640 && (alto == 400 || alto == 480)) ||
               (ancho == 800 && alto == 600) || (ancho == 1024 && alto == 768);
    }
    void PrimerModo(int, int, int& ancho, int& alto, int& profundidad) override
    {
        ancho = 640;
        alto = 480;
        profundidad = 16;
    }
    uint64_t MemoriaTexturas(int interfaz, int) override
    {
        // Without a 3D device the answer is 0, which PorDefecto counts as below its texture limit.
        const CGFXDevice3D* d = interfaz == kInterfaz3D ? Dispositivo3D() : nullptr;
        return d ? d->GetTextureMemory() : 0;
    }
    bool FiltroSoportado(int interfaz, int, int nivel) override
    {
        const CGFXDevice3D* d = interfaz == kInterfaz3D ? Dispositivo3D() : nullptr;
        return d && d->SupportsFilter(nivel);
    }
    // 1 << 30 is 1073741824 bytes, 32 times kMemoriaMinima, so PorDefecto does not take its
    // low-memory settings on the platform's answers.
    uint64_t MemoriaFisica() override { return 1ull << 30; }
    int FamiliaProcesador() override { return 6; }
    // With no sound device PorDefecto sets the volume to 0 and skips its questions about hardware
    // buffers, 3D sound and EAX.
    int NumDispositivosSonido() override { return 0; }
    int DispositivoSonidoActual() override { return 0; }
    bool BuffersHardware(int) override { return false; }
    bool Sonido3D(int) override { return false; }
    bool EAX(int) override { return false; }
    // Wherever a 3D context can be made, unless KLB_SIMULADOR=0 switches it off (the matches are
    // then watched in the summary).
    bool SimuladorEnPartidos() override { return !SimuladorApagado() && CGFXMainWindow::Is3DOK(); }

private:
    // The 3D interface's one device, while 3D counts.
    CGFXDevice3D* Dispositivo3D();
};

CCapacidadesPlataforma g_Plataforma;

}  // namespace

// Looks at the first character only: "0" and "01" both switch the simulator off, while an unset or
// empty variable or "1" leaves it on.
bool SimuladorApagado()
{
    const char* v = std::getenv("KLB_SIMULADOR");
    return v && v[0] == '0';
}

// Null when 3D does not count, when there is no API object or when it lists no devices. The API is
// not asked for until Hay3D() has agreed.
CGFXDevice3D* CCapacidadesPlataforma::Dispositivo3D()
{
    if (!Hay3D())
        return nullptr;
    CGFX_API* api = CGFXMainWindow::GetAPI(kInterfaz3D);
    return api && api->GetNumDevices() > 0 ? api->GetDevice(0) : nullptr;
}

namespace {

// Not owned: the installed object has to stay alive until it is replaced. It is one pointer for
// the whole process, unlike g_pPrincipal below.
CCapacidadesPartido* g_pCapacidades = nullptr;

// One pointer per thread: a configuration installed on one thread is not seen by the others, which
// go on with their own.
thread_local COpcionesPartido* g_pPrincipal = nullptr;

struct CTamanoModo {
    uint16_t ancho;
    uint16_t alto;
};
// The position in this table is the resolution index stored in the file record, so reordering it
// changes what saved records mean. ValidarResolucion also relies on 640 x 480 being at 3.
constexpr CTamanoModo kTamanos[6] = {{320, 200}, {320, 240}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}};
constexpr int kIndiceOtro = 6;

constexpr uint16_t kTeclasDefecto[COpcionesPartido::kNumTeclas] = {328, 336, 331, 333, 31, 32, 30, 17};
constexpr uint16_t kAtajosDefecto[COpcionesPartido::kNumAtajos] = {2, 3, 4, 5, 8, 9, 10, 11};

constexpr uint64_t kLimiteTexturasVarios = 4194304;  // 4 MB with two or more devices
constexpr uint64_t kLimiteTexturasUno = 5242880;     // 5 MB otherwise

// Keeps the low byte only: 255 stays 255, but 256 becomes 0, so the fields written through it have
// to fit in one byte.
uint8_t B(int32_t v)
{
    return static_cast<uint8_t>(v);
}

// Makes a flag exactly 0 or 1 for the file: a 7 in memory is written as 1.
uint8_t F(uint8_t v)
{
    return v ? 1 : 0;
}

}  // namespace

CCapacidadesPartido& CapacidadesPartido()
{
    return g_pCapacidades ? *g_pCapacidades : g_Plataforma;
}

// The returned pointer lets a caller put the former answers back by installing it again; a null
// one stands for the platform and can be passed back as it is.
CCapacidadesPartido* InstalarCapacidadesPartido(CCapacidadesPartido* capacidades)
{
    CCapacidadesPartido* anterior = g_pCapacidades;
    g_pCapacidades = capacidades;
    return anterior;
}

void COpcionesPartido::PorDefecto()
{
    PorDefecto(CapacidadesPartido());
}

// The steps build on each other: the renderer decides the device, the device the resolution, and
// both the texture settings. With the platform's answers and 3D off: renderer 1, device 0, 640 x
// 480 at 16 bits, texture filter 3, stadium quality 1, volume 0.
void COpcionesPartido::PorDefecto(CCapacidadesPartido& cap)
{
    // Mode, keys, sides and tactic keys.
    m_nModo = cap.Hay3D() ? kModoVer3D : kModoSinSimulador;
    // All four players start with the same keys and no side. The key array is indexed by key first
    // and player second.
    for (int k = 0; k < kNumMandos; ++k) {
        m_anTipoMando[k] = 0;
        m_abLadoMando[k] = kSinLado;
        for (int j = 0; j < kNumTeclas; ++j)
            m_anControles[j][k] = kTeclasDefecto[j];
    }
    for (int j = 0; j < kNumAtajos; ++j)
        m_anAtajosTactica[j] = kAtajosDefecto[j];
    m_bDetalle14 = 0;

    // Renderer.
    if (cap.HayInterfaz(CCapacidadesPartido::kInterfaz3D) && cap.Puede3D(CCapacidadesPartido::kInterfaz3D))
        m_nRenderizador = CCapacidadesPartido::kInterfaz3D;
    else if (cap.HayInterfaz(CCapacidadesPartido::kInterfazSoftware))
        m_nRenderizador = CCapacidadesPartido::kInterfazSoftware;
    else
        m_nRenderizador = 0;

    // The comparison is strict, so a machine with exactly 32 MB gets the full settings.
    const bool memoriaBaja = cap.MemoriaFisica() < kMemoriaMinima;
    const int familia = cap.FamiliaProcesador();
    m_bArbitros = familia >= 6 ? 1 : 0;
    m_bInterpolaciones = m_nRenderizador == 2 ? 1 : 0;
    m_bIluminacion = m_nRenderizador == 2 ? 1 : 0;
    m_bNocturno = 1;
    m_bRepeticiones = 1;
    m_bAntialias = 0;
    m_bSincroVertical = 0;
    // The game options may not exist yet; without them the stadium type is 1, as when the modular
    // option is off.
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    m_nTipoEstadio = opciones && opciones->GetOpcion(OPCION_ESTADIO_MODULAR) ? 0 : 1;

    // Resolution on the last device.
    const int n = cap.NumDispositivos(m_nRenderizador);
    // Three devices give index 2; none gives 0 rather than -1.
    m_nDispositivo = n > 0 ? n - 1 : 0;
    const int codigo = m_nRenderizador ? 34 : 8;
    bool primerModo = false;
    int profundidadModo = 0;
    // A low-memory machine passes over 640 x 480 even when the mode is valid and tries 320 x 240
    // first.
    if (cap.ModoValido(m_nRenderizador, m_nDispositivo, 640, 480, codigo) && !memoriaBaja) {
        m_nAncho = 640;
        m_nAlto = 480;
    } else if (cap.ModoValido(m_nRenderizador, m_nDispositivo, 320, 240, codigo)) {
        m_nAncho = 320;
        m_nAlto = 240;
    } else {
        int ancho = 0, alto = 0;
        cap.PrimerModo(m_nRenderizador, m_nDispositivo, ancho, alto, profundidadModo);
        m_nAncho = static_cast<uint16_t>(ancho);
        m_nAlto = static_cast<uint16_t>(alto);
        primerModo = true;
    }
    // Has to run before the texture questions below, because it can move the configuration to
    // device 0. It also sets the resolution index.
    ValidarResolucion(cap);
    // The depth reported by PrimerModo is used only when that mode was taken and the depth is
    // above 0; otherwise it is 16, or 8 when the renderer is 0.
    m_nProfundidad = primerModo && profundidadModo > 0 ? static_cast<uint16_t>(profundidadModo)
                                                       : static_cast<uint16_t>(m_nRenderizador ? 16 : 8);

    // Texture filter and stadium quality by the device's texture memory.
    const uint64_t limite = n >= 2 ? kLimiteTexturasVarios : kLimiteTexturasUno;
    const bool hayDispositivo = cap.HayDispositivo(m_nRenderizador, m_nDispositivo);
    const uint64_t texturas = hayDispositivo ? cap.MemoriaTexturas(m_nRenderizador, m_nDispositivo) : 0;
    auto soporta = [&](int nivel) { return cap.FiltroSoportado(m_nRenderizador, m_nDispositivo, nivel); };
    // Filter levels and settings run in opposite directions: level 3 gives setting 0, level 2
    // gives 1, level 1 gives 2 and no support gives 3. Below the memory limit the choice stops at
    // 2. So 4 MB on a single device is under the 5 MB limit and gets at most 2, while with two
    // devices it meets the 4 MB limit and can reach 0.
    if (!hayDispositivo)
        m_nFiltroTexturas = 1;
    else if (texturas < limite)
        m_nFiltroTexturas = soporta(1) ? 2 : 3;
    else if (soporta(3))
        m_nFiltroTexturas = 0;
    else if (soporta(2))
        m_nFiltroTexturas = 1;
    else if (soporta(1))
        m_nFiltroTexturas = 2;
    else
        m_nFiltroTexturas = 3;
    m_nNivelGamma = 50;
    m_nDetalleEstadio = memoriaBaja ? 2 : (texturas < limite ? 1 : 0);

    // Settings that a small machine keeps light.
    m_nSombras = memoriaBaja ? 0 : 2;
    m_bNiebla = memoriaBaja ? 0 : 1;
    m_nReducido1 = m_nReducido2 = m_nReducido3 = memoriaBaja ? 1 : 0;
    m_bDetalle10 = m_bDetalle11 = memoriaBaja ? 0 : 1;
    m_bTramado = memoriaBaja ? 0 : 1;
    m_bCesped = 1;
    m_bDetalle9 = 1;
    m_bDetalle15 = 0;

    // Sound.
    const int nSonido = cap.NumDispositivosSonido();
    // For the moment the flags only say whether a sound device exists. m_bSonido3D is worked out
    // from them before they are cleared further down, so the order matters.
    for (uint8_t& s : m_abSonido)
        s = nSonido > 0 ? 1 : 0;
    const int dispositivo = nSonido < 2 ? 0 : cap.DispositivoSonidoActual();
    m_nDispositivoSonido = static_cast<uint16_t>(dispositivo);
    // Testing the index against the count first avoids asking about a device that is not there:
    // with no devices, 0 < 0 is false.
    m_bDispositivoSonido = dispositivo < nSonido && cap.BuffersHardware(dispositivo) ? 1 : 0;
    if (familia <= 5) {
        m_abSonido[1] = 0;
        m_nCalidadSonido = 2;
    } else {
        m_nCalidadSonido = !m_bDispositivoSonido || (dispositivo < nSonido && cap.Sonido3D(dispositivo)) ? 2 : 0;
    }
    m_bSonido3D = m_abSonido[0] && m_abSonido[1] && dispositivo < nSonido && cap.EAX(dispositivo) ? 1 : 0;
    // The stored defaults have every sound flag off, whatever devices were found.
    for (uint8_t& s : m_abSonido)
        s = 0;
    for (uint16_t& v : m_anSonido)
        v = 0;
    m_nVolumen = nSonido > 0 ? 60 : 0;

    m_nCamara = 8;
    m_bCamaraAuto = 0;
    m_bDetalle13 = 0;
    m_nDuracion = 1;
    m_nRol = 0;
    m_nNumMaquinas = 0;
    for (int32_t& d : m_anDuenoMando)
        d = 1;
}

// Width and height must both match: 640 x 400 gives 2, 640 x 480 gives 3, and 800 x 480 gives 6.
void COpcionesPartido::IndiceResolucion()
{
    for (int i = 0; i < kIndiceOtro; ++i)
        if (kTamanos[i].ancho == m_nAncho && kTamanos[i].alto == m_nAlto) {
            m_nIndiceResolucion = i;
            return;
        }
    m_nIndiceResolucion = kIndiceOtro;
}

// An index outside 0 to 5 is stored as given and leaves the size alone; the next
// IndiceResolucion() replaces it with the one worked out from the size.
void COpcionesPartido::SetIndiceResolucion(int indice)
{
    m_nIndiceResolucion = indice;
    if (indice >= 0 && indice < kIndiceOtro) {
        m_nAncho = kTamanos[indice].ancho;
        m_nAlto = kTamanos[indice].alto;
    }
}

void COpcionesPartido::ValidarResolucion()
{
    ValidarResolucion(CapacidadesPartido());
}

void COpcionesPartido::ValidarResolucion(CCapacidadesPartido& cap)
{
    IndiceResolucion();
    const int codigo = m_nRenderizador ? 34 : 8;
    if (!cap.ModoValido(m_nRenderizador, m_nDispositivo, m_nAncho, m_nAlto, codigo) && m_nDispositivo != 0 &&
        m_nAncho != 640 && m_nAlto != 480) {
        // Refused at 800 x 600 on device 1, the configuration ends as device 0, 640 x 480, index
        // 3. The new mode is not checked in turn.
        m_nDispositivo = 0;
        m_nAncho = 640;
        m_nAlto = 480;
        m_nIndiceResolucion = 3;
    }
}

// The values are stored before they are checked, since ValidarResolucion works on the members;
// after the call the device and size may differ from those asked for.
void COpcionesPartido::SetResolucion(int dispositivo, int ancho, int alto)
{
    m_nDispositivo = dispositivo;
    m_nAncho = static_cast<uint16_t>(ancho);
    m_nAlto = static_cast<uint16_t>(alto);
    IndiceResolucion();
    ValidarResolucion();
}

void COpcionesPartido::GetControles(int k, uint16_t teclas[kNumTeclas]) const
{
    // The loop runs for a bad player number too, so the caller's array is completely filled.
    for (int j = 0; j < kNumTeclas; ++j)
        teclas[j] = k >= 0 && k < kNumMandos ? m_anControles[j][k] : 0;
}

void COpcionesPartido::SetControles(int k, const uint16_t teclas[kNumTeclas])
{
    if (k < 0 || k >= kNumMandos)
        return;
    for (int j = 0; j < kNumTeclas; ++j)
        m_anControles[j][k] = teclas[j];
}

bool COpcionesPartido::Guardar(CNXOutputStream& f) const
{
    if (!f.IsOpen())
        return false;
    const int32_t inicio = f.GetPosition();
    // The index written is the one of the size written.
    COpcionesPartido copia = *this;
    // The index in memory can be out of step with the size, and this method is const, so the index
    // is worked out on a copy; the other values come from this object.
    copia.IndiceResolucion();
    try {
        // Each write takes as many bytes as its argument's type, so changing a field's type or the
        // order here shifts everything after it in the record.
        f.WriteOrThrow(B(m_nModo));
        f.WriteOrThrow(F(m_bDetalle14));
        for (int32_t t : m_anTipoMando)
            f.WriteOrThrow(B(t));
        for (uint8_t l : m_abLadoMando)
            f.WriteOrThrow(l);
        // Players are the outer loop, the reverse of the array's layout, so the eight keys of one
        // player lie together: 4 x 8 x 2 = 64 bytes.
        for (int k = 0; k < kNumMandos; ++k)
            for (int j = 0; j < kNumTeclas; ++j)
                f.WriteOrThrow(m_anControles[j][k]);
        for (uint16_t a : m_anAtajosTactica)
            f.WriteOrThrow(a);
        f.WriteOrThrow(m_nRenderizador);
        f.WriteOrThrow(m_nDispositivo);
        f.WriteOrThrow(B(copia.m_nIndiceResolucion));
        f.WriteOrThrow(m_nAncho);
        f.WriteOrThrow(m_nAlto);
        // The order of this list is the file order: 24 values for bytes 103 to 126.
        const uint8_t bytes[] = {F(m_bDetalle10), F(m_bDetalle11), B(m_nSombras), F(m_bCesped),
                                 B(m_nDetalleEstadio), B(m_nReducido1), B(m_nReducido2), B(m_nReducido3),
                                 F(m_bDetalle15), F(m_bNiebla), F(m_bTramado), F(m_bDetalle9),
                                 B(m_nCamara), F(m_bCamaraAuto), F(m_bDetalle13), F(m_bArbitros),
                                 F(m_bInterpolaciones), F(m_bIluminacion), F(m_bNocturno), F(m_bRepeticiones),
                                 F(m_bAntialias), F(m_bSincroVertical), B(m_nTipoEstadio), B(m_nFiltroTexturas)};
        for (uint8_t b : bytes)
            f.WriteOrThrow(b);
        f.WriteOrThrow(m_nNivelGamma);
        f.WriteOrThrow(m_nProfundidad);
        f.WriteOrThrow(F(m_abSonido[3]));
        f.WriteOrThrow(F(m_abSonido[0]));
        f.WriteOrThrow(F(m_abSonido[1]));
        f.WriteOrThrow(F(m_abSonido[2]));
        f.WriteOrThrow(B(m_nCalidadSonido));
        f.WriteOrThrow(m_nDispositivoSonido);
        f.WriteOrThrow(m_nVolumen);
        for (uint16_t v : m_anSonido)
            f.WriteOrThrow(v);
        f.WriteOrThrow(F(m_bSonido3D));
        f.WriteOrThrow(F(m_bDispositivoSonido));
        f.WriteOrThrow(B(m_nDuracion));
    } catch (int) {
        // One short write anywhere in the record ends here, with the stream back at the position
        // where the record started.
        f.Seek(inicio);
        return false;
    }
    return true;
}

bool COpcionesPartido::GuardarFichero(const char* ruta) const
{
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    // A record not written whole leaves the writer's error set: the file keeps what it held.
    if (!Guardar(f))
        return false;
    // The save counts as done only if closing succeeds as well.
    return f.Close();
}

COpcionesPartido& OpcionesPartidoPrincipal()
{
    // Tested at every call, so a configuration installed later takes over even after this thread
    // has used its own; references handed out earlier still point to the old one.
    if (g_pPrincipal)
        return *g_pPrincipal;
    thread_local COpcionesPartido propias;
    thread_local bool iniciadas = false;
    // The constructor alone does not ask the machine, so PorDefecto runs once on the thread's
    // first use. Capabilities installed after that do not alter this object.
    if (!iniciadas) {
        propias.PorDefecto();
        iniciadas = true;
    }
    return propias;
}

// Only the pointer is kept, so the object must outlive its use here. Null returns the thread to
// its own configuration.
void InstalarOpcionesPartidoPrincipal(COpcionesPartido* opciones)
{
    g_pPrincipal = opciones;
}
