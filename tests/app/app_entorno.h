// Fixture of the application tests: a temporary game folder, the engine in its test state, a
// recording launcher, and test screens whose runs follow a script of results.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/lanzador.h"
#include "app/managerapp.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "comun/carpeta_juego_mientras.h"
#include "comun/idioma_restaurado.h"

// Events and processes that only record what the program asks of them.
class CLanzadorFalso : public CSistemaLanzador {
public:
    bool m_bExisten = false;           // the launcher created the two events
    bool m_bArranca = true;            // the launcher can be started
    bool m_abAbierto[2] = {false, false};
    bool m_abSenalado[2] = {false, false};
    std::vector<std::string> m_aLlamadas;  // in order: "abrir1", "senalar1", "reiniciar1", "cerrar2", "iniciar", ...
    std::string m_sLinea, m_sPrograma, m_sArgumento;

    bool AbrirEvento(int e, const char*) override
    {
        m_aLlamadas.push_back("abrir" + Num(e));
        m_abAbierto[e] = m_bExisten;
        return m_bExisten;
    }
    bool EventoAbierto(int e) const override { return m_abAbierto[e]; }
    void SenalarEvento(int e) override
    {
        m_aLlamadas.push_back("senalar" + Num(e));
        m_abSenalado[e] = true;
    }
    void ReiniciarEvento(int e) override
    {
        m_aLlamadas.push_back("reiniciar" + Num(e));
        m_abSenalado[e] = false;
    }
    void CerrarEvento(int e) override
    {
        m_aLlamadas.push_back("cerrar" + Num(e));
        m_abAbierto[e] = false;
    }
    void EsperarEvento(int e) override
    {
        // The launcher answers at once.
        m_aLlamadas.push_back("esperar" + Num(e));
        m_abSenalado[e] = true;
    }
    bool IniciarProceso(const char* linea, const char* programa, const char* argumento) override
    {
        m_aLlamadas.push_back("iniciar");
        m_sLinea = linea;
        m_sPrograma = programa;
        m_sArgumento = argumento;
        return m_bArranca;
    }
    void CerrarProceso() override { m_aLlamadas.push_back("cerrarproceso"); }

    bool Llamada(const std::string& s) const
    {
        for (const auto& l : m_aLlamadas)
            if (l == s)
                return true;
        return false;
    }

private:
    static std::string Num(int e) { return std::to_string(e + 1); }
};

// What the test screens do and saw.
struct CVisitaPantalla {
    int id;          // the screen's id
    int valor;       // the handed-on value it got
    CEquipo* equipo;
};
struct CGuionPantallas {
    // What each screen run does, in turn: its result (or it throws). A run
    // with no step left ends with 915 and counts as unexpected.
    std::deque<std::function<int(CKlbGFXDialog&)>> pasos;
    std::vector<CVisitaPantalla> visitas;  // every Init, in order
    int destruidas = 0;
    int mostradas = 0;
    int inesperadas = 0;
    bool initFalla = false;                 // Init answers 0
    std::function<void()> alIniciar;        // runs inside Init (may throw)

    void Resultados(std::initializer_list<int> resultados)
    {
        for (int r : resultados)
            pasos.push_back([r](CKlbGFXDialog&) { return r; });
    }
    std::vector<int> Ids() const
    {
        std::vector<int> v;
        for (const auto& x : visitas)
            v.push_back(x.id);
        return v;
    }
};
CGuionPantallas& GuionPantallas();

// A screen that ends its modal run with the next step of the script as soon
// as it is idle.
class CPantallaPrueba : public CKlbGFXDialog {
public:
    explicit CPantallaPrueba(int id) : m_nIdPropio(id) {}
    ~CPantallaPrueba() override { ++GuionPantallas().destruidas; }
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override
    {
        GuionPantallas().visitas.push_back({m_nIdPropio, valor, equipo});
        if (GuionPantallas().alIniciar)
            GuionPantallas().alIniciar();
        if (GuionPantallas().initFalla)
            return 0;
        return CrearDialogo(padre, m_nIdPropio, equipo);
    }
    void Show() override
    {
        ++GuionPantallas().mostradas;
        CKlbGFXDialog::Show();
    }
    bool ModalIdle() override
    {
        CGuionPantallas& g = GuionPantallas();
        int r = kResultadoContinuar;
        if (g.pasos.empty()) {
            ++g.inesperadas;
        } else {
            auto paso = std::move(g.pasos.front());
            g.pasos.pop_front();
            r = paso(*this);
        }
        EndModal(r);
        return true;  // the run looks at its end before anything else
    }

private:
    int m_nIdPropio;
};

template <int ID>
CKlbGFXDialog* CrearPantallaPrueba()
{
    return new CPantallaPrueba(ID);
}

// A test with its own empty game folder, the engine in its test state, the
// recording launcher installed, the upward operations of the application
// installed, and the screen factory's constructors put back afterwards.
class PruebaApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A main window of the game, initialized (it makes the game context).
    CGFXKlbMainWnd& Ventana();

    // The screens of these ids made as test screens (CPantallaPrueba) for the case.
    template <int... IDS>
    static void PantallasPrueba()
    {
        (FabricaPantallas::SetCreadorPantalla(IDS, &CrearPantallaPrueba<IDS>), ...);
    }

    // Runs `aceptar` in the modal loop of `ventana` and answers the message window it opens by its OK:
    // the loop's end value, and the message's text (its lines joined by spaces) in `aviso`.
    static int AceptarRespondiendoAviso(CRORIridow& ventana, const std::function<void()>& aceptar, std::string& aviso)
    {
        CGFXGuion g;
        g.Accion([&] {
            CGFXGuion respuesta;
            respuesta.Accion([&aviso] {
                auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                ASSERT_NE(m, nullptr);
                aviso = m->Texto().GetText();
                std::replace(aviso.begin(), aviso.end(), '\n', ' ');
                for (int i = 0; i < m->GetNumBotones(); ++i)
                    if (m->GetBoton(i)->GetId() == GFX_MB_ACEPTAR)
                        GFXPostClick(m->GetBoton(i));
            });
            respuesta.Encolar();
            aceptar();
        });
        return g.EjecutarModal(ventana);
    }

    std::string Real(const std::string& nombre) const { return m_sCarpeta + "/" + nombre; }
    std::string Contenido(const std::string& nombre) const
    {
        std::ifstream f(Real(nombre), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    std::string m_sCarpeta;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    CLanzadorFalso m_Lanzador;
    CGFXKlbMainWnd* m_pVentana = nullptr;
    std::vector<FabricaPantallas::CEntrada> m_aTablaAnterior;
};
