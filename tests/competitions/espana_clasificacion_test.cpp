// The Spanish standings as the first division sorts them: clubs level on points that met twice
// are ordered by their own matches before the overall goal difference; after the first half, when
// they have met only once, the standings of that matchday see only the matches up to it and the
// overall goal difference decides.
#include "core/contexto.h"
#include "comun/jugar_liga.h"
#include "espana_comun.h"

namespace {

class ClasificacionLigaEsp : public PruebaConContexto {
protected:
    // A first division of the four clubs of `ids`, made by hand, with its calendar drawn.
    void CuatroClubes(CLiga1& liga, const uint16_t (&ids)[4])
    {
        for (uint16_t t : ids)
            m_fuente.Anadir(t);
        ASSERT_TRUE(liga.PonerEquipos(4, ids, 0, nullptr));
        ASSERT_TRUE(liga.GenerarCalendarioInicial());
    }

    CFuenteEquiposPrueba m_fuente;
};

TEST_F(ClasificacionLigaEsp, ElEnfrentamientoDirectoAntesQueLaDiferenciaDeGoles)
{
    constexpr uint16_t A = 201, B = 202, C = 203, D = 204;
    CLiga1 liga;
    ASSERT_NO_FATAL_FAILURE(CuatroClubes(liga, {A, B, C, D}));
    ASSERT_EQ(liga.NumJornadas(), 6);
    // A beats B twice by one goal; B thrashes C and D; A beats C twice and loses twice to D.
    // A and B both end on 12 points, B with far the better goal difference (+18 against +2).
    ResultadoEntre(liga, A, B, 1, 0);
    ResultadoEntre(liga, B, A, 0, 1);
    ResultadoEntre(liga, B, C, 5, 0);
    ResultadoEntre(liga, C, B, 0, 5);
    ResultadoEntre(liga, B, D, 5, 0);
    ResultadoEntre(liga, D, B, 0, 5);
    ResultadoEntre(liga, A, C, 1, 0);
    ResultadoEntre(liga, C, A, 0, 1);
    ResultadoEntre(liga, A, D, 0, 1);
    ResultadoEntre(liga, D, A, 1, 0);
    ResultadoEntre(liga, C, D, 0, 0);
    ResultadoEntre(liga, D, C, 0, 0);
    ASSERT_TRUE(liga.TodosJugados());
    uint16_t orden[4] = {};
    liga.ClasificacionFinal(orden);
    EXPECT_EQ(orden[0], A) << "level on points: the club that won both meetings";
    EXPECT_EQ(orden[1], B);
    EXPECT_EQ(orden[2], D);
    EXPECT_EQ(orden[3], C);
    EXPECT_EQ(liga.ClasificacionHastaJornada(A, 5), 12);
    EXPECT_EQ(liga.ClasificacionHastaJornada(B, 5), 12);
    EXPECT_EQ(liga.ClasificacionHastaJornada(D, 5), 8);
}

TEST_F(ClasificacionLigaEsp, TrasUnSoloEncuentroDecideLaDiferenciaDeGoles)
{
    constexpr uint16_t A = 211, B = 212, C = 213, D = 214;
    CLiga1 liga;
    ASSERT_NO_FATAL_FAILURE(CuatroClubes(liga, {A, B, C, D}));
    // First half only (matchdays 1 to 3): each pair meets once. B and A both win twice; A beat B
    // 2-1 but B won its other matches by four goals.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
            CPartido* p = liga.Partido(j, i);
            const std::set<uint16_t> par = {p->m_nLocal, p->m_nVisitante};
            int gl = 0, gv = 0;
            if (par == std::set<uint16_t>{A, B}) {
                gl = p->m_nLocal == A ? 2 : 1;
                gv = p->m_nLocal == A ? 1 : 2;
            } else if (par.count(B)) {
                gl = p->m_nLocal == B ? 4 : 0;
                gv = p->m_nLocal == B ? 0 : 4;
            } else if (par.count(A) && par.count(C)) {
                gl = p->m_nLocal == A ? 1 : 0;
                gv = p->m_nLocal == A ? 0 : 1;
            } else if (par.count(A)) {  // A loses to D
                gl = p->m_nLocal == D ? 1 : 0;
                gv = p->m_nLocal == D ? 0 : 1;
            }
            Jugado(*p, gl, gv);
        }
    uint16_t orden[4] = {};
    liga.ClasificacionEnJornada(orden, 2);
    ASSERT_EQ(liga.ClasificacionHastaJornada(A, 2), 6);
    ASSERT_EQ(liga.ClasificacionHastaJornada(B, 2), 6);
    EXPECT_EQ(orden[0], B) << "one meeting so far: the goal difference decides";
    EXPECT_EQ(orden[1], A);
    EXPECT_EQ(liga.PosicionEnJornada(A, 2), 1);
    // Nothing played yet: the entrant order.
    CLiga1 vacia;
    ASSERT_NO_FATAL_FAILURE(CuatroClubes(vacia, {A, B, C, D}));
    vacia.ClasificacionEnJornada(orden, 0);
    EXPECT_EQ(orden[0], A);
    EXPECT_EQ(orden[3], D);
}

}  // namespace
