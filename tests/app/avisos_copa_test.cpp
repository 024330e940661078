// The knock-out cups' round notices as the game sends them: the template of each cup and notice, the
// cup's name carried by the generic templates, and the cases that post nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/avisoscopa.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicionstub.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepantallascomp.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "comun/idioma_restaurado.h"
#include "texts/tablas.h"

namespace {

// A club office that keeps the notices it receives.
class COficinaAvisosCopa : public CHumanoEquipoClub {
public:
    void RecibirAviso(const CNXAviso& aviso) override { recibidos.push_back(aviso); }
    std::vector<CNXAviso> recibidos;
};

class CCopaAvisosPrueba : public CCompeticionStub {
public:
    explicit CCopaAvisosPrueba(int32_t id) : CCompeticionStub(id), m_sNombre("Copa " + std::to_string(id)) {}
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    std::string m_sNombre;  // the name in the language in force
};

class AvisosCopaJuegoPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        CrearContextoJuego();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(2);
        equipos.m_aEquipos[0].m_nId = 10;
        equipos.m_aEquipos[1].m_nId = 20;
        m_pOficina = new COficinaAvisosCopa();
        equipos.m_aEquipos[0].m_pOficina = m_pOficina;
        m_enlaceAntes = EnlaceAvisosCopa();
        InstalarAvisosCopa();
    }
    void TearDown() override
    {
        EnlaceAvisosCopa() = m_enlaceAntes;
        CContextoJuego::m_pCompeticionActual = nullptr;
        DestruirContextoJuego();
    }
    COficinaAvisosCopa* m_pOficina = nullptr;
    CEnlaceAvisosCopa m_enlaceAntes;
};

TEST_F(AvisosCopaJuegoPrueba, LaPlantillaDeCadaCopaYAviso)
{
    struct Caso {
        int32_t copa;
        uint32_t eliminacion, pase, final;
        bool nombreEliminacion, nombrePase;
    };
    const Caso casos[] = {
        {5002, 1183, 1190, 1194, false, false}, {5001, 1081, 1520, 1520, true, false},
        {5000, 1185, 1192, 1196, false, false}, {3000, 1181, 1189, 1193, false, false},
        {3004, 1081, 1082, 1083, true, true},   {3003, 1081, 1082, 1083, true, true},
    };
    for (const Caso& c : casos) {
        CCopaAvisosPrueba copa(c.copa);
        m_pOficina->recibidos.clear();
        AvisosCopa::EnviarAvisoEliminacion(&copa, 10);
        AvisosCopa::EnviarAvisoPaseRonda(&copa, 10);
        AvisosCopa::EnviarAvisoFinal(&copa, 10);
        ASSERT_EQ(m_pOficina->recibidos.size(), 3u) << c.copa;
        const CNXAviso* r = m_pOficina->recibidos.data();
        EXPECT_EQ(r[0].m_nTipo, c.eliminacion) << c.copa;
        EXPECT_EQ(r[1].m_nTipo, c.pase) << c.copa;
        EXPECT_EQ(r[2].m_nTipo, c.final) << c.copa;
        const std::string nombre = "Copa " + std::to_string(c.copa);
        char b[kTamTexto];
        EXPECT_EQ(r[0].m_pszTexto1 ? std::string(TextoAvisoMostrado(b, r[0].m_pszTexto1)) : "",
                  c.nombreEliminacion ? nombre : "")
            << c.copa;
        EXPECT_EQ(r[1].m_pszTexto1 ? std::string(TextoAvisoMostrado(b, r[1].m_pszTexto1)) : "",
                  c.nombrePase ? nombre : "")
            << c.copa;
        EXPECT_EQ(r[0].m_nValor, 0u);
    }
}

// A notice names its cup by the cup's id: read later, it gives the name the cup has then (in the
// language in force; the notice once kept the words of the language it was made in), and a cup the
// game no longer has reads as it was named.
TEST_F(AvisosCopaJuegoPrueba, ElAvisoNombraLaCopaComoSeLlamaAlLeerlo)
{
    const CEnlaceCompeticiones antes = EnlaceCompeticiones();
    InstalarEnlaceCompeticiones();
    CCopaAvisosPrueba copa(3004);
    CContextoJuego::m_pCompeticiones->m_aCompeticiones.Anadir(&copa);
    AvisosCopa::EnviarAvisoEliminacion(&copa, 10);
    ASSERT_EQ(m_pOficina->recibidos.size(), 1u);
    const CNXAviso& aviso = m_pOficina->recibidos[0];
    char b[kTamTexto];
    EXPECT_STREQ(TextoAvisoMostrado(b, aviso.m_pszTexto1), "Copa 3004");
    copa.m_sNombre = "Cup 3004";
    EXPECT_STREQ(TextoAvisoMostrado(b, aviso.m_pszTexto1), "Cup 3004");
    CContextoJuego::m_pCompeticiones->m_aCompeticiones.RemoveAll();
    EXPECT_STREQ(TextoAvisoMostrado(b, aviso.m_pszTexto1), "Copa 3004");
    EnlaceCompeticiones() = antes;
}

// A cup whose own name is in capitals is named inside the notice's sentence as running text writes
// it, in the language in force ("eliminated from the COPA DE BÉLGICA" read as a shout).
TEST_F(AvisosCopaJuegoPrueba, ElAvisoNombraLaCopaComoEnUnaFrase)
{
    const CEnlaceCompeticiones antes = EnlaceCompeticiones();
    InstalarEnlaceCompeticiones();
    CIdiomaRestaurado idioma(true);
    CCopaAvisosPrueba copa(3010);
    copa.m_sNombre = "COPA DE BÉLGICA";
    CContextoJuego::m_pCompeticiones->m_aCompeticiones.Anadir(&copa);
    AvisosCopa::EnviarAvisoEliminacion(&copa, 10);
    ASSERT_EQ(m_pOficina->recibidos.size(), 1u);
    const CNXAviso& aviso = m_pOficina->recibidos[0];
    char b[kTamTexto];
    for (auto [lengua, nombre] : {std::pair<int32_t, const char*>{1, "Copa de Bélgica"}, {3, "Belgian Cup"},
                                  {5, "Coupe de Belgique"}, {7, "Belgischer Pokal"}}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        EXPECT_STREQ(TextoAvisoMostrado(b, aviso.m_pszTexto1), nombre) << "language " << lengua;
    }
    CContextoJuego::m_pCompeticiones->m_aCompeticiones.RemoveAll();
    EnlaceCompeticiones() = antes;
}

TEST_F(AvisosCopaJuegoPrueba, SinEquipoSinCompeticionOSinClubNoSeEnviaNada)
{
    CCopaAvisosPrueba copa(3004);
    AvisosCopa::EnviarAvisoEliminacion(&copa, 0);
    AvisosCopa::EnviarAvisoPaseRonda(&copa, 99) /* no such club */;
    AvisosCopa::EnviarAvisoFinal(nullptr, 10) /* nothing being processed */;
    EXPECT_TRUE(m_pOficina->recibidos.empty());
    // Without a competition given, the one being processed names the notice.
    CContextoJuego::m_pCompeticionActual = &copa;
    AvisosCopa::EnviarAvisoFinal(nullptr, 10);
    ASSERT_EQ(m_pOficina->recibidos.size(), 1u);
    EXPECT_EQ(m_pOficina->recibidos[0].m_nTipo, 1083u);
    // Not installed: the cups send nothing.
    EnlaceAvisosCopa() = CEnlaceAvisosCopa();
    AvisosCopa::EnviarAvisoFinal(&copa, 10);
    EXPECT_EQ(m_pOficina->recibidos.size(), 1u);
}

}  // namespace
