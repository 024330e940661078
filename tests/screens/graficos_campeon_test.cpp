// The champion screen's pictures on the sample world: every competition of a new game with every
// country on names, for each of its groups, a champion picture that the world's writer makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "comun/carpeta_temporal.h"
#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "platform/lienzo/fichero.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficoscampeon.h"
#include "tools/makeworld/mundo.h"

namespace {

TEST(GraficosCampeonMundo, CadaCompeticionTieneSuImagenDeCampeon)
{
    const std::string antes = GetCarpetaJuego();
    const std::filesystem::path carpeta = CarpetaTemporalNueva("campeon_mundo");
    ASSERT_FALSE(carpeta.empty()) << "no temporary folder for the case";
    SetCarpetaJuego(carpeta.string());
    CrearContextoJuego();

    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bInglaterra = opciones.m_bFrancia = opciones.m_bItalia = opciones.m_bPequenos = true;
    opciones.m_bAlemania = opciones.m_bEspanaCompleta = opciones.m_bArgentina = true;
    opciones.m_bSinFotos = true;  // no player card is opened: drawing the photos was most of the time
    ASSERT_TRUE(GenerarMundo(opciones));
    ASSERT_TRUE(CargarBaseDatos());
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    lista.CrearCompeticionesPartida();
    ASSERT_GT(lista.GetNum(), 30);
    // Before the writer runs the pictures are missing: the check below can fail.
    ASSERT_FALSE(CNXFile::ExisteFichero("graficos\\campeon\\ligaesp_es_fon.jpg"));
    ASSERT_TRUE(EscribirGraficosCampeonMundo());
    int vistas = 0;
    for (int i = 0; i < lista.GetNum(); ++i) {
        CCompeticion* c = lista.m_aCompeticiones[i];
        for (int g = 0; g < c->GetNumGrupos(); ++g) {
            const char* ruta = c->GetImagenCampeon(g);
            ASSERT_NE(ruta, nullptr) << c->GetId();
            EXPECT_TRUE(CNXFile::ExisteFichero(ruta)) << c->GetId() << " group " << g << ": " << ruta;
            ++vistas;
        }
    }
    EXPECT_GT(vistas, 30);

    lista.BorrarTodas();
    DestruirContextoJuego();
    SetCarpetaJuego(antes);
    std::filesystem::remove_all(carpeta);
}

}  // namespace
