// Fixture of the competition widget tests: the engine in its test state, a screen dialog of 800 x 600,
// a game context with a small team table, and a competition whose group count the test chooses.
#pragma once
#include <gtest/gtest.h>

#include "competitions/competicionstub.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bmp_prueba.h"
#include "comun/carpeta_temporal.h"
#include "comun/partido_prueba.h"
#include "comun/textos_pintados.h"
#include "core/humanoequipo.h"
#include "app/pantallasonline.h"
#include "app/ventanamensaje.h"
#include "platform/lienzo/gfx/contexto.h"

// While it lives, the online game's waits read a clock that moves on one second at each reading (from 0);
// the clock before it is put back when it goes, whatever the test did.
class CRelojOnlineDePrueba {
public:
    CRelojOnlineDePrueba() : m_pAntes(g_pfnRelojOnline)
    {
        s_nAhora = 0;
        g_pfnRelojOnline = &Leer;
    }
    ~CRelojOnlineDePrueba() { g_pfnRelojOnline = m_pAntes; }
    CRelojOnlineDePrueba(const CRelojOnlineDePrueba&) = delete;
    CRelojOnlineDePrueba& operator=(const CRelojOnlineDePrueba&) = delete;

private:
    static uint32_t Leer() { return s_nAhora += 1000; }
    static inline uint32_t s_nAhora = 0;
    uint32_t (*m_pAntes)();
};

class CCompeticionFalsa : public CCompeticionStub {
public:
    explicit CCompeticionFalsa(int32_t id = 1000) : CCompeticionStub(id) {}
    int GetNumGrupos() override { return m_nGrupos; }
    const CDescriptorCompeticion& GetDescriptor() const override { return m_descriptor; }
    int m_nGrupos = 1;
    CDescriptorCompeticion m_descriptor;
};

// A competition of one group: the clubs of m_aEquipos, in that order.
class CGrupoFalso : public CCompeticionFalsa {
public:
    explicit CGrupoFalso(int32_t id, std::vector<uint16_t> equipos = {})
        : CCompeticionFalsa(id), m_aEquipos(std::move(equipos))
    {
    }
    int GetNumEquiposGrupo(int) override { return static_cast<int>(m_aEquipos.size()); }
    uint16_t GetEquipoGrupo(int, int i) override { return m_aEquipos[static_cast<size_t>(i)]; }
    bool EsEquipoDeGrupo(int, uint32_t e) override
    {
        for (uint16_t t : m_aEquipos)
            if (t == e)
                return true;
        return false;
    }
    std::vector<uint16_t> m_aEquipos;
};

// A league of one group whose clubs are its participants.
class CLigaGrupoFalsa : public CGrupoFalso {
public:
    using CGrupoFalso::CGrupoFalso;
    bool EsParticipante(uint32_t e) override { return EsEquipoDeGrupo(0, e); }
    int GetGrupoDeEquipo(uint32_t e) override { return EsEquipoDeGrupo(0, e) ? 0 : -1; }
};

// A click on a control of id `id` carrying `valor` on a screen, as the control itself sends it.
inline void PulsarControl(CGFXDialog* pantalla, uint32_t id, uintptr_t valor = 0)
{
    CGFXButtonControl b;
    ASSERT_TRUE(b.Create(pantalla, CRectangulo(0, 0, 5, 5), "", 0, id));
    b.SetData(valor);
    pantalla->Notify(GFX_EV_CLICK, &b);
    b.Close();
}

// Runs `accion` and gives the text of the message window it opened ("" when none), answered with
// its first button.
inline std::string TextoDelMensaje(const std::function<void()>& accion)
{
    std::string texto;
    CGFXGuion guion;
    guion.Accion([&texto] {
             if (auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow))
                 texto = m->Texto().GetText();
         })
        .Terminar(1);
    guion.Encolar();
    accion();
    return texto;
}

// The values of a drop-down's options, in order.
template <class Desplegable>
std::vector<uintptr_t> ValoresOpciones(Desplegable& d)
{
    std::vector<uintptr_t> v;
    for (int i = 0; i < d.GetNumOpciones(); ++i)
        v.push_back(d.GetOpcion(i)->GetData());
    return v;
}

// A test's online session over: the game off line, no current session and the session out of the
// register.
inline void TerminarSesionOnline(CSesionPantallasOnline& sesion)
{
    CContextoJuego::m_bPartidaOnline = 0;
    PonerSesionOnlineActual(nullptr);
    QuitarSesionOnline(&sesion);
}

// Closes the screen a test holds, where it holds one, and lets it go.
template <class Pantalla>
void CerrarPantalla(std::unique_ptr<Pantalla>& pantalla)
{
    if (pantalla)
        pantalla->Close();
    pantalla.reset();
}

class PruebaPantallas : public ::testing::Test {
protected:
    // Clubs 10 "Norte", 20 "Sur", 30 "Este" and 40 "Oeste" (club 40 human-managed).
    void SetUp() override
    {
        GFXIniciarPruebas();
        m_sCarpetaAntes = GetCarpetaJuego();
        // A new folder for each case, made by the system: test programs of several working copies, and
        // several runs of this one, may run at once.
        m_Carpeta = CarpetaTemporalNueva("pantallas_comp");
        ASSERT_FALSE(m_Carpeta.empty()) << "no temporary folder for the case";
        SetCarpetaJuego(m_Carpeta.string());
        CrearContextoJuego();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        static const char* const nombres[] = {"Norte", "Sur", "Este", "Oeste"};
        equipos.m_aEquipos.SetSize(4);
        for (int i = 0; i < 4; ++i) {
            equipos.m_aEquipos[i].m_nId = static_cast<uint16_t>(10 * (i + 1));
            equipos.m_aEquipos[i].SetNombreCorto(nombres[i]);
        }
        ASSERT_NE(m_Pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    }
    void TearDown() override
    {
        m_Pantalla.Close();
        FabricaPaginas::Vaciar();
        DestruirContextoJuego();
        SetCarpetaJuego(m_sCarpetaAntes);
        std::filesystem::remove_all(m_Carpeta);
    }

    // Makes the club a human-managed one.
    static void HacerHumano(uint16_t id)
    {
        CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        ASSERT_NE(e, nullptr);
        if (!e->m_pOficina)
            e->m_pOficina = new CHumanoEquipo();
    }
    // A plain 24-bit picture at a game path ("dbdat\\ridiesc\\eq980010.bmp") of the test's folder.
    void EscribirBmp(const char* ruta, int ancho, int alto, uint32_t color)
    {
        std::string r = ruta;
        for (char& c : r)
            if (c == '\\')
                c = '/';
        bmp_prueba::EscribirBmpDeUnColor(m_Carpeta / r, ancho, alto, static_cast<uint8_t>(color >> 16),
                                         static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color));
    }

public:
    // A text a window drew, in the window's own coordinates.
    struct SDibujoTexto {
        std::string texto;
        CRectangulo rc;
        uint32_t color;
    };
    // What the window drew when it was last repainted whole: its texts, and the other drawing calls.
    std::vector<SDibujoTexto> TextosDe(CRORIridow& v, std::vector<GFXLlamadaDibujo>* otras = nullptr)
    {
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        v.Invalidate(true);
        GFXGrabarDibujo(false);
        std::vector<SDibujoTexto> textos;
        const CRectangulo abs = v.GetAbsRect();
        for (const auto& l : GFXLlamadasDibujo()) {
            if (l.ventana != &v)
                continue;
            if (l.operacion == "Text")
                textos.push_back({l.texto, l.rc.Desplazado(-abs.left, -abs.top), l.color.Valor()});
            else if (otras)
                otras->push_back(GFXLlamadaDibujo{l.operacion, l.ventana, l.rc.Desplazado(-abs.left, -abs.top),
                                                  l.color, l.texto});
        }
        return textos;
    }
    // The first text drawn in exactly that rectangle, or null.
    static const SDibujoTexto* TextoEn(const std::vector<SDibujoTexto>& textos, const CRectangulo& rc)
    {
        for (const auto& t : textos)
            if (t.rc == rc)
                return &t;
        return nullptr;
    }
    // The window drew `texto` first in exactly that rectangle.
    static void ComprobarTextoEn(const std::vector<SDibujoTexto>& textos, const CRectangulo& rc,
                                 const std::string& texto)
    {
        const auto* t = TextoEn(textos, rc);
        ASSERT_NE(t, nullptr) << texto;
        EXPECT_EQ(t->texto, texto);
    }
    // A text a window is to draw: the text, its rectangle and its colour.
    struct STextoEsperado {
        const char* texto;
        CRectangulo rc;
        uint32_t color;
    };
    // The window drew the texts expected and no other, each in its rectangle and colour.
    static void ComprobarTextos(const std::vector<SDibujoTexto>& textos, const std::vector<STextoEsperado>& esperados)
    {
        EXPECT_EQ(textos.size(), esperados.size());
        for (const auto& e : esperados) {
            SCOPED_TRACE(std::string(e.texto) + " at " + std::to_string(e.rc.left) + "," + std::to_string(e.rc.top));
            const auto* t = TextoEn(textos, e.rc);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->texto, e.texto);
            EXPECT_EQ(t->color, e.color);
        }
    }

protected:
    CGFXDialog m_Pantalla;
    std::string m_sCarpetaAntes;
    std::filesystem::path m_Carpeta;  // the game folder of the test
};
