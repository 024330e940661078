// Tests of injuries, national-team call-ups and the player's availability:
// the kinds' lengths and draws, the doctor's treatment, the weekly
// countdown, the stream form, the state and its texts.
#include <cstring>
#include <string>

#include "core/flujomemoria.h"
#include "core/lesion.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"

namespace {

struct CasoSemanas {
    int tipo, a, b, c, d, semanas;
};

}  // namespace

TEST(Lesion, SemanasPorTipoYSorteo)
{
    // The length of each kind from the four draws (A, B, C, D).
    const CasoSemanas casos[] = {
        {0, 1, 1, 1, 1, 2},   {0, 0, 0, 0, 0, 1},   {3, 1, 1, 1, 1, 1},   {4, 0, 1, 0, 0, 3},
        {5, 0, 0, 0, 0, 3},   {6, 0, 1, 1, 1, 8},   {9, 1, 1, 1, 1, 2},   {11, 0, 1, 1, 0, 5},
        {12, 0, 1, 1, 0, 22}, {12, 0, 0, 0, 0, 18}, {13, 0, 1, 0, 0, 7},  {14, 0, 1, 1, 1, 10},
        {15, 0, 0, 0, 0, 25}, {15, 0, 1, 1, 1, 30}, {16, 1, 1, 1, 1, 28}, {16, 0, 0, 0, 0, 20},
        {17, 0, 1, 1, 1, 45}, {17, 0, 0, 0, 0, 40},
    };
    for (const CasoSemanas& c : casos)
        EXPECT_EQ(SemanasTipoLesion(c.tipo, c.a, c.b, c.c, c.d, 0), c.semanas) << "tipo " << c.tipo;
    // A kind above 17 keeps the total it had.
    EXPECT_EQ(SemanasTipoLesion(18, 1, 1, 1, 1, 6), 6);

    // The kind of each draw, without and with the illnesses of the days before a match.
    const int sorteos[][3] = {{0, 0, 0},    {18, 0, 0},  {19, 1, 1},  {20, 1, 2},  {24, 1, 2},  {25, 1, 3},
                              {34, 4, 3},   {35, 4, 4},  {44, 4, 4},  {45, 5, 5},  {60, 6, 6},  {68, 7, 7},
                              {69, 8, 0},   {73, 8, 0},  {74, 9, 9},  {79, 10, 10}, {84, 11, 11}, {86, 12, 12},
                              {91, 13, 13}, {96, 14, 14}, {97, 15, 15}, {98, 16, 16}, {99, 17, 17}};
    for (const auto& s : sorteos) {
        EXPECT_EQ(TipoLesionPorSorteo(s[0], false), s[1]) << s[0];
        EXPECT_EQ(TipoLesionPorSorteo(s[0], true), s[2]) << s[0];
    }
}

TEST(Lesion, TipoFijoYMedico)
{
    // A kind 3 injury always lasts one week, a kind 9 two, whatever the draws.
    for (uint32_t semilla = 1; semilla < 40; ++semilla) {
        klb_srand(semilla);
        CLesion gripe;
        gripe.SetTipo(3);
        EXPECT_EQ(gripe.m_nSemanas, 1);
        CLesion cuello;
        cuello.SetTipo(9);
        EXPECT_EQ(cuello.m_nSemanas, 2);
        EXPECT_EQ(cuello.m_nNivelMedico, 0);
    }
    // A doctor of level 12 counts as 10: a 20-week injury drops to 10 weeks.
    CLesion larga;
    larga.m_nTipo = 15;
    larga.m_nTotal = larga.m_nSemanas = 20;
    larga.AplicarNivelMedico(12);
    EXPECT_EQ(larga.m_nNivelMedico, 10);
    EXPECT_EQ(larga.m_nSemanas, 10);
    // Level 5 on a 1-week injury changes nothing; level 5 on 20 weeks gives 15.
    CLesion corta;
    corta.m_nTotal = corta.m_nSemanas = 1;
    corta.AplicarNivelMedico(5);
    EXPECT_EQ(corta.m_nSemanas, 1);
    larga.AplicarNivelMedico(5);
    EXPECT_EQ(larga.m_nSemanas, 15);
    EXPECT_FLOAT_EQ(larga.GetCoste(), 20 * 300000.0f);
    EXPECT_TRUE(larga.EsGrave());
    larga.m_nTipo = 10;
    EXPECT_FALSE(larga.EsGrave());
}

TEST(Lesion, SemanaYFlujo)
{
    CLesion l;
    l.m_nTipo = 5;
    l.m_nTotal = 4;
    l.m_nSemanas = 2;
    l.m_nNivelMedico = 3;
    l.AvanzarSemana();
    EXPECT_EQ(l.m_nSemanas, 1);
    EXPECT_EQ(l.m_nTotal, 3);
    // The last week clears the whole record, kind and doctor included.
    l.AvanzarSemana();
    EXPECT_EQ(l.m_nSemanas, 0);
    EXPECT_EQ(l.m_nTotal, 0);
    EXPECT_EQ(l.m_nTipo, 0);
    EXPECT_EQ(l.m_nNivelMedico, 0);

    // An inactive injury takes one byte, an active one four.
    CFlujoMemoria vacia;
    l.Escribir(vacia);
    EXPECT_EQ(vacia.Bytes().size(), 1u);
    CLesion activa;
    activa.m_nSemanas = 3;
    activa.m_nTotal = 6;
    activa.m_nTipo = 11;
    activa.m_nNivelMedico = 2;
    CFlujoMemoria f;
    activa.Escribir(f);
    ASSERT_EQ(f.Bytes().size(), 4u);
    const std::vector<uint8_t> bytes = f.Bytes();
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    CLesion leida;
    leida.Leer(lector);
    EXPECT_EQ(std::memcmp(&leida, &activa, sizeof(CLesion)), 0);
    // A short stream throws and leaves the record as it was.
    const std::vector<uint8_t> corta(bytes.begin(), bytes.begin() + 2);
    CNXReadBinaryFile lector2;
    bd::Abrir(lector2, corta);
    CLesion intacta;
    intacta.m_nSemanas = 9;
    EXPECT_THROW(intacta.Leer(lector2), int);
    EXPECT_EQ(intacta.m_nSemanas, 9);
}

class Disponibilidad : public PruebaTemporada {};

TEST_F(Disponibilidad, ConvocatoriaYTextos)
{
    Equipos({10});
    CJugador* j = Jugador(10, 2, 9, 70);
    // A call-up on 20 March is active from 14 March to 20 March inclusive.
    auto* incidencia = new CIncidencia();
    incidencia->m_Fecha = CNXDate(20, 3, 2001);
    j->SetIncidencia(incidencia);
    const struct {
        int dia;
        bool activa;
    } dias[] = {{13, false}, {14, true}, {17, true}, {20, true}, {21, false}};
    for (const auto& d : dias) {
        *CContextoJuego::m_pFechaActual = CNXDate(d.dia, 3, 2001);
        EXPECT_EQ(j->GetEstado() == 11, d.activa) << d.dia;
    }
    *CContextoJuego::m_pFechaActual = CNXDate(18, 3, 2001);
    EXPECT_EQ(j->DiasIncidencia(), 3);
    EXPECT_EQ(j->GetValorEstado2(), 3);

    // The state's text: an injury of kind 18 reads "XXXX", upper case.
    j->m_Lesion.m_nTipo = 18;
    j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 2;
    char texto[256];
    j->TextoEstado(texto);
    EXPECT_NE(std::strstr(texto, ": XXXX"), nullptr) << texto;
    EXPECT_EQ(j->GetEstado(), 1);
    EXPECT_EQ(j->GetValorEstado2(), 2);
    // Units: week(s) for an injury, day(s) for a call-up, match(es) otherwise.
    EXPECT_STRNE(TextoUnidadEstado(1, 1), TextoUnidadEstado(1, 2));
    EXPECT_STRNE(TextoUnidadEstado(11, 1), TextoUnidadEstado(1, 1));
    EXPECT_STREQ(TextoUnidadEstado(4, 2), TextoUnidadEstado(2, 3));
}

TEST_F(Disponibilidad, ClaseDelEstadoPorLesionConvocatoriaYEstadoDeCompeticion)
{
    Equipos({10});
    CJugador* j = Jugador(10, 2, 9, 70);
    *CContextoJuego::m_pFechaActual = CNXDate(17, 3, 2001);
    // The injury comes first, then a call-up whose seven days hold today, then the state of the
    // competition (11 among them, as the call-up's code); the class is what that state means to
    // a line-up and the form, and taken without the call-up it is the same when none is active.
    enum Convocatoria { kNinguna, kPasada, kActiva };
    for (int estado = 0; estado <= 12; ++estado)
        for (bool lesionado : {false, true})
            for (Convocatoria c : {kNinguna, kPasada, kActiva}) {
                j->m_nEstado = static_cast<uint8_t>(estado);
                j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = lesionado ? 3 : 0;
                CIncidencia* incidencia = nullptr;
                if (c != kNinguna) {
                    incidencia = new CIncidencia();
                    incidencia->m_Fecha = c == kActiva ? CNXDate(20, 3, 2001) : CNXDate(10, 3, 2001);
                }
                j->SetIncidencia(incidencia);
                const int esperado = lesionado ? 1 : c == kActiva ? 11 : estado;
                const CJugador::EClaseEstado clase = esperado == 11 ? CJugador::kClaseConvocado
                                                     : CJugador::EstadoPermiteJugar(esperado) ? CJugador::kClaseJuega
                                                                                             : CJugador::kClaseFuera;
                const std::string caso = "state " + std::to_string(estado) + (lesionado ? " injured" : "") +
                                         (c == kActiva ? " called up" : c == kPasada ? " past call-up" : "");
                EXPECT_EQ(j->GetEstado(), esperado) << caso;
                EXPECT_EQ(j->ClaseEstado(), clase) << caso;
                if (c != kActiva) {
                    EXPECT_EQ(j->ClaseSinConvocatoria(), clase) << caso;
                }
            }
    j->SetIncidencia(nullptr);
}
