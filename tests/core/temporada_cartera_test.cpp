// Tests of a transfer-portfolio entry: the stages and their costs by the
// player's club, the following of his situation, an entry whose player is
// gone, and the stream form.
#include "core/entradacartera.h"
#include "core/flujomemoria.h"
#include "temporada_comun.h"

namespace {

class Cartera : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Equipos({10, 20});
        E(10).m_nPais = 22;
        E(10).m_nCompeticion = 1000;
        E(20).m_nPais = 3;  // a club outside Europe
    }
    // Steps an entry until it leaves its stage; the costs of each step.
    std::vector<float> Pasos(CEntradaCartera& e, int pasos, uint16_t secretario = 0)
    {
        std::vector<float> costes;
        for (int i = 0; i < pasos; ++i)
            costes.push_back(e.PasoSemanal(secretario));
        return costes;
    }
};

float Suma(const std::vector<float>& v)
{
    float s = 0.0f;
    for (float x : v)
        s += x;
    return s;
}

}  // namespace

TEST_F(Cartera, EtapasYCostes)
{
    // A player of a club abroad: 5 to 7 weeks of observing, then 1,500,000;
    // 1 or 2 weeks of reporting, then 500,000; then terms, then following.
    CJugador* lejano = Jugador(20, 2, 9, 70);
    CEntradaCartera e;
    e.Iniciar(lejano);
    EXPECT_EQ(e.m_nCategoria, 3);
    EXPECT_EQ(e.m_nEtapa, CEntradaCartera::kObservando);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1103u);
    EXPECT_GE(e.m_nSemanas, 5);
    EXPECT_LE(e.m_nSemanas, 7);
    std::vector<float> costes;
    while (e.m_nEtapa == CEntradaCartera::kObservando)
        costes.push_back(e.PasoSemanal(0));
    EXPECT_FLOAT_EQ(costes.back(), 1500000.0f);
    EXPECT_FLOAT_EQ(Suma(costes), 1500000.0f);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1104u);
    costes.clear();
    while (e.m_nEtapa == CEntradaCartera::kInformando)
        costes.push_back(e.PasoSemanal(0));
    EXPECT_FLOAT_EQ(Suma(costes), 500000.0f);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1105u);
    EXPECT_NE(e.m_Aviso.m_pszTexto1, nullptr);
    costes = Pasos(e, 3);
    EXPECT_EQ(e.m_nEtapa, CEntradaCartera::kSiguiendo);
    EXPECT_FLOAT_EQ(Suma(costes), 0.0f);

    // A Spanish club in a competition: one week of observing, 150,000.
    CEntradaCartera cerca;
    cerca.Iniciar(Jugador(10, 2, 9, 70));
    EXPECT_EQ(cerca.m_nCategoria, 1);
    EXPECT_EQ(cerca.m_nSemanas, 1);
    EXPECT_FLOAT_EQ(cerca.PasoSemanal(0), 150000.0f);
}

TEST_F(Cartera, TransferibleYSeguimiento)
{
    // A transfer-listed player starts at the terms and costs nothing until he is followed.
    CJugador* j = Jugador(20, 2, 9, 80);
    j->m_nAnimo3 = j->m_nAnimo4 = 99;  // content
    j->SetTransferible(true);
    CEntradaCartera e;
    e.Iniciar(j);
    EXPECT_EQ(e.m_nEtapa, CEntradaCartera::kNegociando);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 0u);
    EXPECT_EQ(e.m_bTransferible, 1);
    EXPECT_FLOAT_EQ(Suma(Pasos(e, 3)), 0.0f);
    ASSERT_EQ(e.m_nEtapa, CEntradaCartera::kSiguiendo);
    // Following: news costs (mean / 10) x (w millions / 52) / 2; no news costs nothing.
    const uint16_t w = 52;
    const float coste = 80 * 0.1f * 1000000.0f * 0.5f;
    j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 3;
    EXPECT_FLOAT_EQ(e.PasoSemanal(w), coste);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1107u);
    EXPECT_EQ(e.m_Aviso.m_nValor, 3u);
    EXPECT_FLOAT_EQ(e.PasoSemanal(w), 0.0f);  // the same report again
    j->m_Lesion.Limpiar();
    e.PasoSemanal(w);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1113u);
    j->SetTransferible(false);
    e.PasoSemanal(w);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1112u);
    j->m_nAnimo3 = j->m_nAnimo4 = 0;
    j->SetCedible(true);
    ASSERT_TRUE(j->Descontento());
    e.PasoSemanal(w);
    EXPECT_EQ(e.m_Aviso.m_nTipo, 1108u);
    EXPECT_EQ(e.m_bContento, 0);
    // A player no longer in the table empties the entry on its next step.
    CContextoJuego::m_pListaJugadores->Eliminar(j->m_nId);
    EXPECT_FLOAT_EQ(e.PasoSemanal(w), 0.0f);
    EXPECT_EQ(e.m_nJugador, 0u);
    EXPECT_EQ(e.m_nEtapa, 0);
    CContextoJuego::m_pListaJugadores->Insertar(j);
}

TEST_F(Cartera, Flujo)
{
    CEntradaCartera e;
    e.Iniciar(Jugador(20, 2, 9, 70));
    e.m_bLesionado = 1;
    CFlujoMemoria f;
    e.Escribir(f);
    std::vector<uint8_t> bytes = f.Bytes();
    // A flag byte other than 0 or 1 reads as 1; the category is not stored.
    bytes[bytes.size() - 4] = 7;
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    CEntradaCartera leida;
    ASSERT_TRUE(leida.LeerRegistro(lector));
    EXPECT_EQ(leida.m_nJugador, e.m_nJugador);
    EXPECT_EQ(leida.m_nSemanas, e.m_nSemanas);
    EXPECT_EQ(leida.m_nEtapa, e.m_nEtapa);
    EXPECT_EQ(leida.m_Aviso, e.m_Aviso);
    EXPECT_EQ(leida.m_bLesionado, 1);
    EXPECT_EQ(leida.m_bContento, 1);
    EXPECT_EQ(leida.m_nCategoria, 0);
    // A short stream is refused and leaves the entry as it was.
    bytes.resize(bytes.size() - 2);
    CNXReadBinaryFile corto;
    bd::Abrir(corto, bytes);
    CEntradaCartera intacta;
    EXPECT_FALSE(intacta.LeerRegistro(corto));
    EXPECT_EQ(intacta.m_nJugador, 0u);
}
