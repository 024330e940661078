// A leg of a continental two-leg round: the day bits its prepare pass sets by round kind and leg,
// and its play pass's winner and round notices, a tie without a club on either side telling the
// loser only under the champions' cup's rule.
#include "competitions/europa/eliminatoriaseuropa.h"
#include "europa_comun.h"

namespace {

class PiernaEliminatoria : public PruebaEuropa {
protected:
    static constexpr uint16_t kA = 20000 + 20 * 44, kB = kA + 1;  // clubs of the places table
    static constexpr uint16_t kSinRegistro1 = 61001, kSinRegistro2 = 61002;
    CUEFAPrueba m_copa;
};

TEST_F(PiernaEliminatoria, BitsDelDiaPorRondaYPierna)
{
    ASSERT_TRUE(Entorno::ExisteEquipo(kA) && Entorno::ExisteEquipo(kB));
    CPartido ida;
    const struct {
        uint32_t ronda;
        bool vuelta;
        uint32_t bits;
    } casos[] = {
        {EliminatoriasEuropa::kBitsRondaTemprana, false, 0x80081},
        {EliminatoriasEuropa::kBitsRondaTemprana, true, 0x80082},
        {EliminatoriasEuropa::kBitsCuartos, false, 0x80801},
        {EliminatoriasEuropa::kBitsSemifinales, true, 0x81002},
        {EliminatoriasEuropa::kBitsFinales, true, 0x82002},
    };
    for (const auto& c : casos) {
        CPartido p;
        p.m_nLocal = kA;
        p.m_nVisitante = kB;
        CContextoJuego::m_nCambiosDia = 0;
        EliminatoriasEuropa::PrepararPartidoEliminatoria(p, c.vuelta ? &ida : nullptr, c.ronda);
        EXPECT_EQ(CContextoJuego::m_nCambiosDia, c.bits) << std::hex << c.ronda << " " << c.vuelta;
    }
    // A match with an empty side sets no bits.
    CPartido vacio;
    vacio.m_nLocal = kA;
    CContextoJuego::m_nCambiosDia = 0;
    EliminatoriasEuropa::PrepararPartidoEliminatoria(vacio, nullptr, EliminatoriasEuropa::kBitsCuartos);
    EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u);
}

TEST_F(PiernaEliminatoria, GanadorYAvisosDeLaVuelta)
{
    const int32_t id = m_copa.GetId();
    const struct {
        const char* caso;
        uint16_t local, visitante;
        bool vuelta, eliminadoSinGanador;
        uint16_t ganador;
        int pasaLocal, fueraVisitante, fueraLocal;
    } casos[] = {
        {"a first leg decides nothing", kA, kB, false, false, 0, 0, 0, 0},
        {"the home side through on aggregate", kA, kB, true, false, kA, 1, 1, 0},
        {"the same under the champions' cup's rule", kA, kB, true, true, kA, 1, 1, 0},
        {"a walkover against a side without a club", kA, kSinRegistro1, true, false, kA, 1, 1, 0},
        {"no club on either side: no one told", kSinRegistro1, kSinRegistro2, true, false, 0, 0, 0, 0},
        {"the champions' cup tells the home side it is out", kSinRegistro1, kSinRegistro2, true, true, 0, 0, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        m_registro.avisosCopa.clear();
        CPartido ida, p;
        p.m_nLocal = c.local;
        p.m_nVisitante = c.visitante;
        // Level after the first leg (1-1), the home side 2-0 up today.
        p.m_bPenaltis = 1;
        p.m_nIdaLocal = 1;
        p.m_nIdaVisitante = 1;
        p.m_nGolesLocal = 2;
        p.m_bJugado = 1;
        EXPECT_EQ(EliminatoriasEuropa::JugarPierna(p, c.vuelta ? &ida : nullptr, m_copa, c.eliminadoSinGanador),
                  c.ganador);
        EXPECT_TRUE(p.m_bJugado);
        EXPECT_EQ(m_registro.AvisosCopa(c.local, id, 'P'), c.pasaLocal);
        EXPECT_EQ(m_registro.AvisosCopa(c.visitante, id, 'E'), c.fueraVisitante);
        EXPECT_EQ(m_registro.AvisosCopa(c.local, id, 'E'), c.fueraLocal);
        EXPECT_EQ(m_registro.avisosCopa.size(), static_cast<size_t>(c.pasaLocal + c.fueraVisitante + c.fueraLocal));
    }
}

}  // namespace
