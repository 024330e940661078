// Tests of the configuration page's engine, device, resolution and sound rows with a made-up list
// of 3D interfaces and a sound manager that reports devices: the engine list and its limit, the
// filter and stadium quality from a device, the hardware rows switched by the engine, the display
// modes and their scroll bar, the knobs' positions and values, and the sound device's boxes.
#include "app_entorno.h"

#include <string>
#include <vector>

#include "app/opcionesconfig.h"
#include "app/ventanaopciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/api3d.h"
#include "simulator/sound/gestorsonido.h"
#include "comun/graficos_pantallas.h"

namespace {

// A 3D device with the figures a case gives it.
class CDispositivoFalso : public CGFXDevice3D {
public:
    CDispositivoFalso(uint32_t memoria, int nivelMaximo, bool antialias, std::vector<CGFXModoPantalla> modos)
        : m_nMemoria(memoria), m_nNivel(nivelMaximo), m_bAntialias(antialias), m_aModos(std::move(modos))
    {
    }
    uint32_t GetTextureMemory() const override { return m_nMemoria; }
    bool SupportsFilter(int nivel) const override { return nivel >= 1 && nivel <= m_nNivel; }
    bool SupportsAntialias() const override { return m_bAntialias; }
    int GetNumModes() const override { return static_cast<int>(m_aModos.size()); }
    CGFXModoPantalla GetMode(int i) const override
    {
        return i >= 0 && i < GetNumModes() ? m_aModos[static_cast<size_t>(i)] : CGFXModoPantalla{0, 0, 0};
    }

    uint32_t m_nMemoria;
    int m_nNivel;
    bool m_bAntialias;
    std::vector<CGFXModoPantalla> m_aModos;
};

class CInterfazFalsa : public CGFX_API {
public:
    int GetNumDevices() const override { return static_cast<int>(m_aDispositivos.size()); }
    const char* GetDescDevice(int i) const override
    {
        return i >= 0 && i < GetNumDevices() ? m_aNombres[static_cast<size_t>(i)].c_str() : "";
    }
    CGFXDevice3D* GetDevice(int i) override
    {
        return i >= 0 && i < GetNumDevices() ? &m_aDispositivos[static_cast<size_t>(i)] : nullptr;
    }
    std::vector<CDispositivoFalso> m_aDispositivos;
    std::vector<std::string> m_aNombres;
};

// Software interfaces 0 and 1 with one device each, hardware interface 2
// with two cards; interface 3 with three more when asked.
class CListaFalsa : public CGFXListaAPIs {
public:
    CListaFalsa()
    {
        const std::vector<CGFXModoPantalla> software = {{640, 480, 8}, {800, 600, 8}};
        for (CInterfazFalsa* s : {&m_aInterfaces[0], &m_aInterfaces[1]}) {
            s->m_aDispositivos.emplace_back(0u, 0, false, software);
            s->m_aNombres.push_back("Software");
        }
        // Card A: 4 MiB, every filter level, edge smoothing, seven modes.
        m_aInterfaces[2].m_aDispositivos.emplace_back(
            4194304u, 3, true,
            std::vector<CGFXModoPantalla>{{640, 480, 16}, {640, 480, 32}, {800, 600, 16}, {800, 600, 32},
                                          {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 32}});
        m_aInterfaces[2].m_aNombres.push_back("Tarjeta A");
        // Card B: 4 MiB, bilinear and mip-mapping, no smoothing, three modes.
        m_aInterfaces[2].m_aDispositivos.emplace_back(
            4194304u, 2, false, std::vector<CGFXModoPantalla>{{640, 480, 16}, {800, 600, 16}, {1024, 768, 16}});
        m_aInterfaces[2].m_aNombres.push_back("Tarjeta B");
        for (int i = 0; i < 3; ++i) {
            m_aInterfaces[3].m_aDispositivos.emplace_back(16777216u, 3, true, std::vector<CGFXModoPantalla>{{800, 600, 32}});
            m_aInterfaces[3].m_aNombres.push_back("Tarjeta " + std::to_string(i + 3));
        }
    }
    CGFX_API* GetAPI(int i) override
    {
        if (i == 3 && !m_bCuarta)
            return nullptr;
        return i >= 0 && i < 4 ? &m_aInterfaces[i] : nullptr;
    }
    bool Is3DOK() const override { return true; }

    CInterfazFalsa m_aInterfaces[4];
    bool m_bCuarta = false;
};

// A sound manager started on a made-up library with three devices: 0 plain,
// 1 with EAX, software mixing advised and hardware channels, 2 with hardware
// 3D channels only.
class CSonidoConfig : public CGestorSonido {
public:
    bool Iniciar(CRORIridow*, int, int) override
    {
        m_bIniciado = true;
        return true;
    }
    int NumDispositivos() const override { return 3; }
    const char* DescripcionDispositivo(int i) const override
    {
        static const char* const kNombres[3] = {"Placa base", "Tarjeta de sonido", "Auriculares USB"};
        return i >= 0 && i < 3 ? kNombres[i] : "";
    }
    bool EntradaDispositivo(int i, CEntradaDispositivoSonido& e) const override
    {
        if (i < 0 || i >= 3)
            return false;
        e = CEntradaDispositivoSonido();
        if (i == 1) {
            e.bEAX = 1;
            e.bMezclaSoftware = 1;
            e.nCanalesHardware = 32;
        } else if (i == 2) {
            e.nCanales3DHardware = 8;
        }
        return true;
    }
};

class ConfigMotor : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        auto* sonido = new CSonidoConfig();
        sonido->Iniciar(nullptr, -1, -1);
        Ventana().CambiarSonido(sonido);
        GFXPonerListaAPIs(&m_Lista);
        m_Opciones.PorDefecto();
        m_Opciones.m_nRenderizador = 2;
        m_Opciones.m_nDispositivo = 0;
        m_Opciones.m_nAncho = 800;
        m_Opciones.m_nAlto = 600;
        m_Opciones.m_nProfundidad = 16;
        m_Opciones.m_abSonido[0] = m_Opciones.m_abSonido[1] = m_Opciones.m_abSonido[2] = m_Opciones.m_abSonido[3] = 1;
        PartidoEnCurso = 0;
    }
    void TearDown() override
    {
        m_pPagina.reset();
        GFXPonerListaAPIs(nullptr);
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    KLBWinOpcionesConfig& Abrir(uint8_t enCurso = 0)
    {
        m_pPagina = std::make_unique<KLBWinOpcionesConfig>();
        m_pPagina->m_bEnCurso = enCurso;
        m_pPagina->PonerOpciones(&m_Opciones);
        EXPECT_TRUE(m_pPagina->Crear(&Ventana()));
        return *m_pPagina;
    }
    const COpcionesPartido& C() { return m_pPagina->Copia(); }
    // Drags a knob by the pointer to `x` and lets it go.
    static void Arrastrar(CMandoVolumen& mando, int x)
    {
        mando.GFXEvMouseLDown(CPunto(2, 2), 0);
        mando.GFXEvMouseMove(CPunto(2 + x - mando.Posicion(), 2), 0);
        mando.GFXEvMouseLUp(CPunto(2, 2), 0);
    }

    CListaFalsa m_Lista;
    COpcionesPartido m_Opciones;
    std::unique_ptr<KLBWinOpcionesConfig> m_pPagina;
};

}  // namespace

TEST_F(ConfigMotor, ListaDeMotores)
{
    KLBWinOpcionesConfig& p = Abrir();
    // Software 0, software 1, card A, card B: ids 6 to 9, tags engine << 16 | device.
    const uint32_t etiquetas[4] = {0x00000, 0x10000, 0x20000, 0x20001};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(p.Motor(i).IsCreated()) << i;
        EXPECT_EQ(p.Motor(i).GetId(), static_cast<uint32_t>(6 + i));
        EXPECT_EQ(p.Motor(i).GetData(), etiquetas[i]) << i;
    }
    EXPECT_FALSE(p.Motor(4).IsCreated());
    // Software boxes sit beside the fixed labels (y - 51); hardware ones get
    // the card's name.
    EXPECT_EQ(p.Motor(0).GetRect().top, 356);
    EXPECT_EQ(p.Motor(1).GetRect().top, 373);
    EXPECT_EQ(p.Motor(2).GetRect().top, 441);
    EXPECT_FALSE(p.EtiquetaMotor(0).IsCreated());
    EXPECT_STREQ(p.EtiquetaMotor(2).GetText(), "Tarjeta A");
    EXPECT_STREQ(p.EtiquetaMotor(3).GetText(), "Tarjeta B");
    // Card A chosen: its box and the hardware box are checked.
    EXPECT_TRUE(p.Motor(2).GetCheck());
    EXPECT_FALSE(p.Motor(0).GetCheck());
    EXPECT_TRUE(p.Direct3D().GetCheck());

    // Seven devices: five listed. While a match is played the labels are shown disabled.
    m_Lista.m_bCuarta = true;
    KLBWinOpcionesConfig& q = Abrir(1);
    EXPECT_TRUE(q.Motor(4).IsCreated());
    EXPECT_EQ(q.Motor(4).GetData(), 0x30000u);
    EXPECT_STREQ(q.EtiquetaMotor(4).GetText(), "Tarjeta 3");
    EXPECT_FALSE(q.EtiquetaMotor(2).IsEnabled());
}

TEST_F(ConfigMotor, SoftwareYVueltaAlHardware)
{
    m_Opciones.m_bInterpolaciones = 1;
    m_Opciones.m_bNiebla = 0;
    KLBWinOpcionesConfig& p = Abrir();
    ASSERT_TRUE(p.Valor(353).IsEnabled());
    // The software engine: filter OFF, stadium BAJA, the hardware rows off
    // and disabled, with their six fields cleared.
    p.Motor(1).Clicked();
    EXPECT_EQ(C().m_nRenderizador, 1);
    EXPECT_EQ(C().m_nDispositivo, 0);
    EXPECT_EQ(C().m_nFiltroTexturas, 3);
    EXPECT_EQ(C().m_nDetalleEstadio, 1);
    EXPECT_STREQ(p.Valor(356).GetText(), "OFF");
    EXPECT_STREQ(p.Valor(29).GetText(), "BAJA");
    for (uint32_t id : {353u, 358u, 357u, 356u})
        EXPECT_FALSE(p.Valor(id).IsEnabled()) << id;
    EXPECT_FALSE(p.Antialias().IsEnabled());
    EXPECT_FALSE(p.Refresco().IsEnabled());
    EXPECT_FALSE(p.Mando(355).IsEnabled());
    for (uint8_t v : {C().m_bInterpolaciones, C().m_bIluminacion, C().m_bNiebla, C().m_bSincroVertical, C().m_bAntialias,
                      C().m_bArbitros})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(p.Direct3D().GetCheck());
    EXPECT_TRUE(p.Motor(1).GetCheck());
    // Back to card A through the Direct3D box (the third entry): the six fields
    // become 1 once; 4 MiB at device 0 is below 5 MiB: bilinear, BAJA.
    p.Direct3D().Clicked();
    EXPECT_EQ(C().m_nRenderizador, 2);
    EXPECT_EQ(C().m_nDispositivo, 0);
    for (uint8_t v : {C().m_bInterpolaciones, C().m_bIluminacion, C().m_bNiebla, C().m_bSincroVertical, C().m_bAntialias,
                      C().m_bArbitros})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(C().m_nFiltroTexturas, 2);
    EXPECT_EQ(C().m_nDetalleEstadio, 1);
    EXPECT_TRUE(p.Valor(353).IsEnabled());
    EXPECT_TRUE(p.Mando(355).IsEnabled());
    EXPECT_TRUE(p.Direct3D().GetCheck());
    // A hardware row turned off stays off on the next refresh.
    p.OnNiebla(nullptr);
    p.Motor(2).Clicked();
    EXPECT_EQ(C().m_bNiebla, 0);
}

TEST_F(ConfigMotor, MemoriaYFiltrosDelDispositivo)
{
    struct Caso {
        uint32_t memoria;
        int nivel;        // highest filter level of card B
        int filtro, calidad;
    };
    // Card B is device 1: 4 MiB is enough there (4,194,304 is not below it).
    const Caso casos[] = {
        {4194304u, 2, 1, 0},   // mip-mapping, ALTA
        {4194304u, 3, 0, 0},   // trilinear
        {4194304u, 1, 2, 0},   // bilinear
        {4194304u, 0, 3, 0},   // no filter
        {4194303u, 3, 2, 1},   // below: bilinear (level 1), BAJA
        {4194303u, 0, 3, 1},   // below, no level 1: OFF
    };
    for (const Caso& c : casos) {
        m_Lista.m_aInterfaces[2].m_aDispositivos[1].m_nMemoria = c.memoria;
        m_Lista.m_aInterfaces[2].m_aDispositivos[1].m_nNivel = c.nivel;
        KLBWinOpcionesConfig& p = Abrir();
        p.Motor(3).Clicked();
        EXPECT_EQ(C().m_nDispositivo, 1);
        EXPECT_EQ(C().m_nFiltroTexturas, c.filtro) << c.memoria << " / " << c.nivel;
        EXPECT_EQ(C().m_nDetalleEstadio, c.calidad) << c.memoria << " / " << c.nivel;
    }
    // The same 4 MiB at device 0 is not enough.
    KLBWinOpcionesConfig& p = Abrir();
    p.Motor(2).Clicked();
    EXPECT_EQ(C().m_nDetalleEstadio, 1);
    m_Lista.m_aInterfaces[2].m_aDispositivos[0].m_nMemoria = 5242880u;
    p.Motor(2).Clicked();
    EXPECT_EQ(C().m_nDetalleEstadio, 0);
    EXPECT_EQ(C().m_nFiltroTexturas, 0);
}

TEST_F(ConfigMotor, ResolucionesDelDispositivo)
{
    // The stored mode is the seventh of card A: rows show entries 2 to 6 and
    // the scroll bar starts at 2.
    m_Opciones.m_nAncho = 1280;
    m_Opciones.m_nAlto = 1024;
    m_Opciones.m_nProfundidad = 32;
    KLBWinOpcionesConfig& p = Abrir();
    ASSERT_EQ(p.NumModos(), 7);
    EXPECT_EQ(p.ModoElegido(), 6);
    EXPECT_EQ(p.PrimerModo(), 2);
    ASSERT_TRUE(p.BarraResolucion().IsCreated());
    EXPECT_EQ(p.BarraResolucion().GetPos(), 2);
    const char* const filas[5] = {"800X600X16", "800X600X32", "1024X768X16", "1024X768X32", "1280X1024X32"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_STREQ(p.FilaResolucion(j).GetText(), filas[j]) << j;
        EXPECT_EQ(p.FilaResolucion(j).GetCheck() != 0, j == 4) << j;
    }
    // Scrolling to the top shows entries 0 to 4 with none checked.
    p.BarraResolucion().SetPos(0);
    p.OnScrollResolucion(&p.BarraResolucion());
    EXPECT_STREQ(p.FilaResolucion(0).GetText(), "640X480X16");
    for (int j = 0; j < 5; ++j)
        EXPECT_FALSE(p.FilaResolucion(j).GetCheck()) << j;
    // Clicking row 1 takes entry 1: 640 x 480 x 32, index 3.
    p.FilaResolucion(1).Clicked();
    EXPECT_EQ(C().m_nAncho, 640);
    EXPECT_EQ(C().m_nAlto, 480);
    EXPECT_EQ(C().m_nProfundidad, 32);
    EXPECT_EQ(C().m_nIndiceResolucion, 3);
    EXPECT_EQ(p.ModoElegido(), 1);

    // Card B has three modes and lacks 640 x 480 x 32: its first mode is
    // taken, three rows exist and no scroll bar; without smoothing the
    // antialias field is cleared and its box disabled.
    p.Motor(3).Clicked();
    EXPECT_EQ(p.NumModos(), 3);
    EXPECT_EQ(C().m_nAncho, 640);
    EXPECT_EQ(C().m_nProfundidad, 16);
    EXPECT_EQ(C().m_nIndiceResolucion, 3);
    EXPECT_TRUE(p.FilaResolucion(2).IsCreated());
    EXPECT_FALSE(p.FilaResolucion(3).IsCreated());
    EXPECT_FALSE(p.BarraResolucion().IsCreated());
    EXPECT_EQ(C().m_bAntialias, 0);
    EXPECT_FALSE(p.Antialias().IsEnabled());
    EXPECT_TRUE(p.Refresco().IsEnabled());
    // A device that is not there: no rows and the resolution is kept.
    m_Opciones.m_nRenderizador = 3;
    m_Opciones.m_nDispositivo = 0;
    m_Opciones.m_nAncho = 1600;
    KLBWinOpcionesConfig& q = Abrir();
    EXPECT_EQ(q.NumModos(), 0);
    EXPECT_FALSE(q.FilaResolucion(0).IsCreated());
    EXPECT_EQ(C().m_nAncho, 1600);
}

TEST_F(ConfigMotor, MandosDeVolumenYGamma)
{
    m_Opciones.m_nVolumen = 100;
    m_Opciones.m_anSonido[0] = 50;
    m_Opciones.m_anSonido[1] = 0;
    m_Opciones.m_anSonido[2] = 75;
    m_Opciones.m_nNivelGamma = 50;
    KLBWinOpcionesConfig& p = Abrir();
    struct Caso {
        uint32_t mando;
        int x;
    };
    // 156 - 156 x 100/100; 156 x 50/100; 156 - 0; 11700/100; 132 x 50/100.
    for (const Caso& c : {Caso{41, 0}, {42, 78}, {43, 156}, {44, 117}, {355, 66}})
        EXPECT_EQ(p.Mando(c.mando).Posicion(), c.x) << c.mando;
    // Dragging: global (15600 - 100x)/156, effects 100x/156, gamma 100x/132.
    Arrastrar(p.Mando(41), 156);
    EXPECT_EQ(C().m_nVolumen, 0);
    Arrastrar(p.Mando(41), 40);
    EXPECT_EQ(C().m_nVolumen, 74);  // 11600 / 156 = 74.4
    Arrastrar(p.Mando(42), 100);
    EXPECT_EQ(C().m_anSonido[0], 64);  // 10000 / 156 = 64.1
    Arrastrar(p.Mando(43), 39);
    EXPECT_EQ(C().m_anSonido[1], 75);  // 11700 / 156
    Arrastrar(p.Mando(44), 155);
    EXPECT_EQ(C().m_anSonido[2], 99);  // 15500 / 156 = 99.4
    Arrastrar(p.Mando(355), 33);
    EXPECT_EQ(C().m_nNivelGamma, 25);  // 3300 / 132
    Arrastrar(p.Mando(355), 132);
    EXPECT_EQ(C().m_nNivelGamma, 100);
}

TEST_F(ConfigMotor, SonidoApagadoYCanales)
{
    KLBWinOpcionesConfig& p = Abrir();
    EXPECT_TRUE(p.Apagado(352).GetCheck());
    for (uint32_t id : {41u, 42u, 43u, 44u})
        EXPECT_TRUE(p.Mando(id).IsEnabled()) << id;
    // A channel switched off disables its knob only.
    p.Apagado(21).Clicked();
    EXPECT_EQ(C().m_abSonido[1], 0);
    EXPECT_FALSE(p.Apagado(21).GetCheck());
    EXPECT_FALSE(p.Mando(43).IsEnabled());
    EXPECT_TRUE(p.Mando(42).IsEnabled());
    // Sound off: the three channel toggles and the four knobs are disabled.
    p.Apagado(352).Clicked();
    EXPECT_EQ(C().m_abSonido[3], 0);
    for (uint32_t id : {20u, 21u, 22u})
        EXPECT_FALSE(p.Apagado(id).IsEnabled()) << id;
    for (uint32_t id : {41u, 42u, 43u, 44u})
        EXPECT_FALSE(p.Mando(id).IsEnabled()) << id;
    EXPECT_TRUE(p.Apagado(352).IsEnabled());
    p.Apagado(352).Clicked();
    EXPECT_TRUE(p.Apagado(20).IsEnabled());
    EXPECT_TRUE(p.Mando(41).IsEnabled());
    // The 3D quality cycles ALTA, BAJA, MEDIA.
    m_Opciones.m_nDispositivoSonido = 1;
    m_Opciones.m_nCalidadSonido = 0;
    KLBWinOpcionesConfig& q = Abrir();
    std::vector<std::string> textos;
    std::vector<int> valores;
    for (int i = 0; i < 3; ++i) {
        textos.push_back(q.CalidadSonido().GetText());
        q.CalidadSonido().Clicked();
        valores.push_back(C().m_nCalidadSonido);
    }
    EXPECT_EQ(textos, (std::vector<std::string>{"ALTA", "BAJA", "MEDIA"}));
    EXPECT_EQ(valores, (std::vector<int>{2, 1, 0}));
}

TEST_F(ConfigMotor, DispositivoDeSonido)
{
    m_Opciones.m_nDispositivoSonido = 0;
    m_Opciones.m_bSonido3D = 1;
    m_Opciones.m_bDispositivoSonido = 1;
    KLBWinOpcionesConfig& p = Abrir();
    ASSERT_EQ(p.ListaSonido().GetNumOpciones(), 3);
    EXPECT_EQ(p.ListaSonido().GetOpcion(2)->GetIdOpcion(), 42);
    EXPECT_STREQ(p.ListaSonido().GetOpcion(1)->GetTexto(), "Tarjeta de sonido");
    EXPECT_STREQ(p.NombreDispositivoSonido(), "Placa base");
    struct Caso {
        int dispositivo;
        bool eax, hardware, calidad;
    };
    // 0 has nothing; 1 has EAX, 3D quality and hardware channels; 2 only
    // hardware 3D channels.
    for (const Caso& c : {Caso{0, false, false, false}, {1, true, true, true}, {2, false, true, false}}) {
        if (c.dispositivo > 0) {
            if (!p.ListaSonido().EstaAbierta())
                p.ListaSonido().Clicked();
            p.ListaSonido().GetOpcion(c.dispositivo)->Clicked();
        }
        EXPECT_EQ(C().m_nDispositivoSonido, c.dispositivo);
        EXPECT_STREQ(p.NombreDispositivoSonido(), p.ListaSonido().GetOpcion(c.dispositivo)->GetTexto());
        EXPECT_EQ(p.EAX().IsEnabled(), c.eax) << c.dispositivo;
        EXPECT_EQ(p.HardwareSonido().IsEnabled(), c.hardware) << c.dispositivo;
        EXPECT_EQ(p.CalidadSonido().IsEnabled(), c.calidad) << c.dispositivo;
        if (c.eax) {
            EXPECT_TRUE(p.EAX().GetCheck());
        }
        if (c.hardware) {
            EXPECT_TRUE(p.HardwareSonido().GetCheck());
        }
    }
    // The boxes turn their fields over.
    p.HardwareSonido().Clicked();
    EXPECT_EQ(C().m_bDispositivoSonido, 0);
    EXPECT_FALSE(p.HardwareSonido().GetCheck());
}
