// The day protocol over all competitions, the season-change driver and the roll-forward of the
// built-in dates from season to season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/temporada.h"
#include "platform/lienzo/excepcion.h"
#include "prueba_comun.h"

namespace {

TEST(Temporada, FechasQueAvanzanSemanasEnteras)
{
    const struct {
        CNXDate base;
        int temporadas;
        CNXDate esperada;
    } casos[] = {
        {CNXDate(27, 8, 2000), 0, CNXDate(27, 8, 2000)},
        {CNXDate(27, 8, 2000), 1, CNXDate(26, 8, 2001)},   // 364 days: Sunday stays Sunday
        {CNXDate(27, 8, 2000), 2, CNXDate(25, 8, 2002)},
        {CNXDate(27, 8, 2000), 5, CNXDate(28, 8, 2005)},   // 1,826 days: 1,827 lies closer than 1,820
        {CNXDate(27, 8, 2000), 6, CNXDate(27, 8, 2006)},   // 2,191 days: whole weeks
        {CNXDate(17, 6, 2001), 1, CNXDate(16, 6, 2002)},
        {CNXDate(17, 6, 2001), 9, CNXDate(20, 6, 2010)},   // 3,287 days: 470 weeks
        {CNXDate(31, 12, 2000), 3, CNXDate(28, 12, 2003)},
    };
    for (const auto& k : casos) {
        const CNXDate r = AvanzarFechaTemporadas(k.base, k.temporadas);
        EXPECT_EQ(r, k.esperada) << k.base.GetDay() << "/" << k.base.GetMonth() << " +" << k.temporadas << " gave "
                                 << r.GetDay() << "/" << r.GetMonth() << "/" << r.GetYear();
    }
    // Over ten seasons every built-in date keeps its weekday and stays within three days of its
    // day and month.
    for (const CNXDate base : {CNXDate(29, 7, 2000), CNXDate(3, 9, 2000), CNXDate(28, 2, 2001), CNXDate(2, 6, 2001)}) {
        for (int t = 1; t <= 10; ++t) {
            const CNXDate r = AvanzarFechaTemporadas(base, t);
            EXPECT_EQ(r.DiaSemana(), base.DiaSemana());
            const CNXDate mismoDia(base.GetDay(), base.GetMonth(), base.GetYear() + t);
            const int distancia = r.NumeroDia() - mismoDia.NumeroDia();
            EXPECT_LE(distancia, 3);
            EXPECT_GE(distancia, -3);
        }
    }
}

class ProtocoloDelDia : public PruebaConContexto {
protected:
    CCompeticionPrueba* Anadir(int32_t id, CNXDate primera, CNXDate ultima)
    {
        auto* p = new CCompeticionPrueba(id);
        p->m_primera = primera;
        p->m_ultima = ultima;
        p->m_pRegistro = &m_registro;
        Lista().m_aCompeticiones.Anadir(p);
        return p;
    }
    std::vector<std::string> m_registro;
};

TEST_F(ProtocoloDelDia, FechasPrimeraYUltima)
{
    Anadir(1000, CNXDate(27, 8, 2000), CNXDate(20, 5, 2001));
    Anadir(1001, CNXDate(27, 8, 2000), CNXDate(2, 6, 2001));
    Anadir(3000, CNXDate(6, 9, 2000), CNXDate(1, 5, 2001));
    CNXDate f;
    EXPECT_EQ(Lista().PrimeraFecha(f), CNXDate(27, 8, 2000));
    EXPECT_EQ(Lista().UltimaFecha(f), CNXDate(2, 6, 2001));
    EXPECT_FALSE(Lista().TodasTerminadas(CNXDate(2, 6, 2001)));
    EXPECT_TRUE(Lista().TodasTerminadas(CNXDate(3, 6, 2001)));
}

TEST_F(ProtocoloDelDia, PasosDelDiaYReferenciaActual)
{
    Anadir(1000, CNXDate(), CNXDate());
    Anadir(3000, CNXDate(), CNXDate());
    const CNXDate hoy(3, 9, 2000);
    // While a competition prepares, it is the one being processed and the reference holds its id.
    struct CEspia : CCompeticionPrueba {
        CEspia() : CCompeticionPrueba(4000) {}
        bool ProcesarFecha(const CNXDate&, bool) override
        {
            m_bVioseEnCurso = CContextoJuego::m_pCompeticionActual == this &&
                              CContextoJuego::m_pIdCompeticionActual->m_nValor == 4000;
            return true;
        }
        bool m_bVioseEnCurso = false;
    };
    auto* espia = new CEspia();
    Lista().m_aCompeticiones.Anadir(espia);
    EXPECT_TRUE(Lista().PrepararFecha(hoy)) << "one competition did something";
    EXPECT_TRUE(espia->m_bVioseEnCurso);
    EXPECT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1000) << "back at the first competition";
    Lista().JugarFecha(hoy);
    EXPECT_EQ(m_registro, (std::vector<std::string>{"1000:preparar", "3000:preparar", "1000:jugar", "3000:jugar"}));

    Lista().BorrarTodas();
    EXPECT_FALSE(Lista().PrepararFecha(hoy));
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 0xFFFD) << "an empty list: past the end";
}

TEST_F(ProtocoloDelDia, InicializarEnVariasPasadas)
{
    // The first competition is ready only once the second one is.
    struct CEspera : CCompeticionPrueba {
        CEspera(CCompeticionPrueba* otra) : CCompeticionPrueba(1000), m_pOtra(otra) {}
        bool EstaLista() override { return m_pOtra->m_nLlamadasLista > 0; }
        CCompeticionPrueba* m_pOtra;
    };
    auto* segunda = new CCompeticionPrueba(1001);
    Lista().m_aCompeticiones.Anadir(new CEspera(segunda));
    Lista().m_aCompeticiones.Anadir(segunda);
    EXPECT_TRUE(Lista().Inicializar());
    EXPECT_EQ(segunda->m_nLlamadasLista, 1) << "a ready competition is not asked again";
    EXPECT_EQ(Lista().EstaCargada(0), 1);

    // One that never gets ready stops the start-up with its name.
    auto* nunca = new CCompeticionPrueba(3000);
    nunca->m_bLista = false;
    nunca->m_nombre = "COPA";
    Lista().m_aCompeticiones.Anadir(nunca);
    try {
        Lista().Inicializar();
        FAIL() << "no exception";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 0);
        EXPECT_NE(std::string(e.GetText()).find("'COPA'"), std::string::npos) << e.GetText();
    }
    EXPECT_EQ(nunca->m_nLlamadasLista, 3) << "one try per pass, as many passes as competitions";
}

TEST_F(ProtocoloDelDia, CambioDeTemporadaEnDosPasadas)
{
    auto* liga = Anadir(1000, CNXDate(27, 8, 2000), CNXDate(20, 5, 2001));
    auto* copa = Anadir(3000, CNXDate(6, 9, 2000), CNXDate(10, 6, 2001));
    auto* terca = Anadir(4000, CNXDate(6, 9, 2000), CNXDate(1, 6, 2001));
    terca->m_bPrimeraPasada = false;
    // Nothing happens before every competition has finished.
    EXPECT_FALSE(Lista().CambioTemporada(CNXDate(10, 6, 2001)));
    EXPECT_TRUE(m_registro.empty());
    EXPECT_EQ(Lista().GetTemporada(), 0);

    ASSERT_TRUE(Lista().CambioTemporada(CNXDate(11, 6, 2001)));
    // The first pass over all, in list order, then the second pass over those whose first pass
    // completed; each sees in its second pass the hand-over it left in its first.
    EXPECT_EQ(m_registro, (std::vector<std::string>{"1000:cambio1", "3000:cambio1", "4000:cambio1", "1000:cambio2",
                                                    "3000:cambio2"}));
    EXPECT_TRUE(liga->m_bSegundaVioTraspaso);
    EXPECT_TRUE(copa->m_bSegundaVioTraspaso);
    EXPECT_EQ(Lista().GetTemporada(), 1);
    EXPECT_EQ(FechaDeTemporada(CNXDate(27, 8, 2000)), CNXDate(26, 8, 2001));

    // Ten seasons in a row: the season count follows the years.
    for (int ano = 2002; ano <= 2010; ++ano) {
        for (auto* c : {liga, copa, terca}) {
            c->m_primera = FechaDeTemporada(CNXDate(27, 8, 2000));
            c->m_ultima = FechaDeTemporada(CNXDate(10, 6, 2001));
        }
        CNXDate fin;
        Lista().UltimaFecha(fin);
        fin.DiaSiguiente();
        ASSERT_TRUE(Lista().CambioTemporada(fin)) << ano;
        EXPECT_EQ(Lista().GetTemporada(), ano - 2000);
    }
    EXPECT_EQ(Lista().GetTemporada(), 10);
    // A new game's list starts again in 2000/01.
    Lista().BorrarTodas();
    EXPECT_EQ(Lista().GetTemporada(), 0);
    EXPECT_EQ(FechaDeTemporada(CNXDate(27, 8, 2000)), CNXDate(27, 8, 2000));
}

}  // namespace
