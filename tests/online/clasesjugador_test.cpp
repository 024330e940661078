// The player data classes of an online game on the sample world: the record sections byte by byte,
// what a received section or record does to the player table, and bodies that do not read whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"
#include "entorno_clases.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listatransferibles.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes PalabraJ(uint32_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
Bytes DobleJ(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}
Bytes RealJ(float v)
{
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return DobleJ(u);
}

class ClasesJugador : public PruebaClasesOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CargarMundo());
        m_pRed = std::make_unique<pruebared::CRedMemoria>();
        m_pCanal = std::make_unique<CCanalMensajes>(m_pRed.get());
    }
    void TearDown() override
    {
        m_pCanal.reset();
        m_pRed.reset();
        PruebaTemporadasMundo::TearDown();
    }
    // An object linked as a data group's item is: this side host or client.
    void Enlazar(CVTDABase& o, bool host)
    {
        m_pRed->m_bHost = host;
        o.m_pCanal = m_pCanal.get();
        o.m_pBD = &m_Bd;
        o.m_nIdPeer = host ? 2 : 1;
    }
    static Bytes Estado(const CJugador& j)
    {
        CFlujoMemoria f;
        EscribirJugadorPartida(j, f);
        return f.Bytes();
    }
    // A squad player of the first club with every section filled by hand.
    CJugador& JugadorPreparado()
    {
        CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[0];
        CJugador& j = *e.m_aPlantilla[0];
        j.m_nIdArchivo = static_cast<uint16_t>(j.m_nId);
        j.m_FechaNacimiento = CNXDate(5, 6, 1980);
        const uint8_t basicos[12] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 2, 1};
        uint8_t* campos[] = {&j.m_nPenaltis, &j.m_nCornerIzq, &j.m_nCornerDer, &j.m_nFaltaIzq,
                             &j.m_nFaltaDer, &j.m_nDorsal,    &j.m_nPosicion,  &j.m_nHuecoGuardado,
                             &j.m_nHueco,    &j.m_nNacionalidad, &j.m_nDemarcacion, &j.m_nPie};
        for (int i = 0; i < 12; ++i)
            *campos[i] = basicos[i];
        j.m_nAux = 0x1234;
        j.m_nNacionalizacion = 0;
        for (int i = 0; i < 17; ++i)
            j.m_Estadisticas.m_anContador[i] = static_cast<uint32_t>(i + 1);
        j.m_nSemanasLesionado = 6;
        j.m_Lesion = CLesion();
        j.m_Lesion.m_nSemanas = 3;
        j.m_Lesion.m_nTotal = 4;
        j.m_Lesion.m_nTipo = 5;
        j.m_Lesion.m_nNivelMedico = 2;
        j.m_nNivelSeguro = 2;
        CContrato& c = j.m_Contrato;
        c.m_nEquipo = static_cast<uint16_t>(e.m_nId);
        c.m_fClausula = 1.0f;
        c.m_fSueldo = 2.0f;
        c.m_fPrimaGol = 0.5f;
        c.m_fPrimaCopa1 = 0.0f;
        c.m_fPrimaCopa2 = 0.0f;
        c.m_fPrimaTitulo = 0.0f;
        c.m_fPrimaObjetivo = 0.0f;
        c.m_nGolesTemporada = 0x0203;
        c.m_nPartidosRenovacion = 9;
        c.m_nContadorRenovacion = 4;
        c.m_nAnos = 3;
        c.m_nAnosRestantes = 2;
        c.m_nFlags = 0xE5;  // two top bits kept in memory only
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        COfertaJugador oj;
        oj.m_nEquipo = 77;
        oj.m_fSueldo = 2.0f;
        oj.m_nAnos = 4;
        oj.m_nPartidosRenovacion = 1;
        oj.m_nClausulas = 0x83;
        oj.m_nEstado = 9;
        oj.m_nEstado2 = 6;
        j.m_aOfertasJugador.Anadir(oj);
        COfertaClub oc;
        oc.m_nEquipo = 78;
        oc.m_fImporte = 1.0f;
        oc.m_nFlags = 3;
        oc.m_nJugador1 = 300;
        oc.m_nJugador2 = 0;
        oc.m_nComprobaciones = 2;
        j.m_aOfertasClub.Anadir(oc);
        j.m_nEquipoProximo = 0;
        j.m_nDuracionCesion = 3;
        j.BorrarCesion();
        j.m_aTarjetas.RemoveAll();
        j.m_aTarjetas.Anadir({1000, 2, 5});
        j.m_aEstados.RemoveAll();
        j.m_aEstadosPendientes.RemoveAll();
        j.SetIncidencia(nullptr);
        const uint8_t parametros[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        for (int i = 0; i < 10; ++i)
            j.SetCualidad(i, parametros[i]);
        j.m_nForma = 60;
        j.m_nForma2 = 61;
        j.m_nAnimo1 = 1;
        j.m_nAnimo2 = 2;
        j.m_nAnimo3 = 3;
        j.m_nAnimo4 = 4;
        j.m_nFormaAnterior = 60;
        j.m_nEstado = 0;
        j.m_nValorEstado = 0;
        j.m_nFlags = static_cast<uint8_t>(j.m_nFlags & ~3);
        return j;
    }

    CVTDADB m_Bd;
    std::unique_ptr<pruebared::CRedMemoria> m_pRed;
    std::unique_ptr<CCanalMensajes> m_pCanal;
};

// Golden bodies of the eleven section classes, the whole record and the ranking views for a player
// set by hand: the key, then the section in its wire form.
TEST_F(ClasesJugador, LasSeccionesDelJugadorByteAByte)
{
    CJugador& j = JugadorPreparado();
    const uint32_t id = j.m_nId;
    const Bytes basicos = PalabraJ(id) + PalabraJ(1980) + Bytes{5, 6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 2, 1} +
                          PalabraJ(j.m_nEquipo) + PalabraJ(0x1234) + Bytes{0};
    const Bytes estadisticas = Bytes{1} + PalabraJ(2) + PalabraJ(3) + Bytes{4, 5} + PalabraJ(6) + PalabraJ(7) + PalabraJ(8) + PalabraJ(9) +
                               PalabraJ(10) + PalabraJ(11) + PalabraJ(12) + Bytes{13, 14, 15, 17, 16};
    const Bytes lesion = {6, 3, 4, 5, 2};
    const Bytes seguro = {2};
    const Bytes contrato = PalabraJ(j.m_Contrato.m_nEquipo) + RealJ(1.0f) + RealJ(2.0f) + RealJ(0.5f) + RealJ(0) + RealJ(0) +
                           RealJ(0) + RealJ(0) + PalabraJ(0x0203) + Bytes{9, 4, 0x23, 0x25};
    const Bytes ofertas = Bytes{1} + PalabraJ(77) + RealJ(0) + RealJ(2.0f) + RealJ(0) + RealJ(0) + RealJ(0) + RealJ(0) + RealJ(0) +
                          Bytes{4, 1, 0x03, 9, 6} + Bytes{1} + PalabraJ(78) + RealJ(1.0f) + Bytes{3} + PalabraJ(300) + PalabraJ(0) +
                          Bytes{2};
    const Bytes cesiones = {0, 0, 3, 0};
    const Bytes incidencias = Bytes{1} + PalabraJ(1000) + Bytes{2, 5, 0, 0};
    const Bytes convocatoria = {0};
    // Speed, stamina, aggression, quality, then dribbling, heading, passing, shooting, tackling,
    // goalkeeping; form, second form, the four state values.
    const Bytes parametros = {10, 11, 12, 13, 17, 18, 16, 19, 15, 14, 60, 61, 1, 2, 3, 4};
    const Bytes equipoContrato = PalabraJ(j.m_Contrato.m_nEquipo);
    struct Caso {
        FabricaVTDA clase;
        Bytes seccion;
    };
    const Caso kCasos[] = {
        {FabricaDe<CVTDABasicosJugador>(), basicos},
        {FabricaDe<CVTDAEstadisticasJugador>(), estadisticas},
        {FabricaDe<CVTDALesionJugador>(), lesion},
        {FabricaDe<CVTDASeguroJugador>(), seguro},
        {FabricaDe<CVTDAContratoJugador>(), contrato},
        {FabricaDe<CVTDAOfertasJugador>(), ofertas},
        {FabricaDe<CVTDACesionesJugador>(), cesiones},
        {FabricaDe<CVTDAIncidenciasJugador>(), incidencias},
        {FabricaDe<CVTDAConvocatoriasJugador>(), convocatoria},
        {FabricaDe<CVTDAParametrosJugador>(), parametros},
        {FabricaDe<CVTDAEquipoContratoJugador>(), equipoContrato},
        {FabricaDe<CVTDAJugadorGoleadores>(), basicos},
        {FabricaDe<CVTDAJugadorPorteros>(), basicos},
        {FabricaDe<CVTDAJugador>(), basicos + estadisticas + lesion + seguro + contrato + ofertas + cesiones +
                                        incidencias + convocatoria + parametros},
    };
    for (const Caso& c : kCasos) {
        CVTDABase* o = c.clase(false);
        o->SetClave(id);
        bool ok = false;
        EXPECT_EQ(Escribir(*o, &ok), DobleJ(id) + c.seccion) << o->GetNombre();
        EXPECT_TRUE(ok) << o->GetNombre();
        // Read back over the same player: consumed whole, the player unchanged.
        const Bytes antes = Estado(j);
        int32_t pos = -1;
        EXPECT_TRUE(Leer(*o, DobleJ(id) + c.seccion, &pos)) << o->GetNombre();
        EXPECT_EQ(pos, static_cast<int32_t>(4 + c.seccion.size())) << o->GetNombre();
        EXPECT_EQ(Estado(j), antes) << o->GetNombre();
        o->Destruir();
    }

    // The narrow forms: statistics with counter 1 at 0 are two bytes and clear the other counters;
    // a third amount of 0 carries no second word, a byte A of 0 no byte B.
    j.m_Estadisticas.m_anContador[0] = 0;
    j.m_Contrato.m_fPrimaGol = 0.0f;
    j.m_Contrato.m_nPartidosRenovacion = 0;
    CVTDAEstadisticasJugador es;
    es.SetClave(id);
    EXPECT_EQ(Escribir(es), DobleJ(id) + Bytes({0, 16}));
    CVTDAContratoJugador co;
    co.SetClave(id);
    const Bytes contratoCorto = PalabraJ(j.m_Contrato.m_nEquipo) + RealJ(1.0f) + RealJ(2.0f) + RealJ(0) + RealJ(0) + RealJ(0) +
                                RealJ(0) + RealJ(0) + Bytes{0, 0x23, 0x25};
    EXPECT_EQ(Escribir(co), DobleJ(id) + contratoCorto);
    // Received over other values: the narrow fields become 0, the contract's top flag bits stay.
    j.m_Estadisticas.m_anContador[4] = 44;
    j.m_Contrato.m_nGolesTemporada = 7;
    j.m_Contrato.m_nContadorRenovacion = 7;
    j.m_Contrato.m_nFlags = 0x40;
    EXPECT_TRUE(Leer(es, DobleJ(id) + Bytes({0, 16})));
    EXPECT_TRUE(Leer(co, DobleJ(id) + contratoCorto));
    EXPECT_EQ(j.m_Estadisticas.m_anContador[4], 0u);
    EXPECT_EQ(j.m_Estadisticas.m_anContador[15], 16u);
    EXPECT_EQ(j.m_Contrato.m_nGolesTemporada, 0);
    EXPECT_EQ(j.m_Contrato.m_nContadorRenovacion, 0);
    EXPECT_EQ(j.m_Contrato.m_nFlags, 0x65);
}

// A section of a player the table lacks makes him, only for an item of a received data group and
// an id 1..65,535; his names come with section 1 and lose the link markup; a player the table lacks
// is never made by the whole record.
TEST_F(ClasesJugador, SeccionDeJugadorNuevo)
{
    CListaJugadores& tabla = *CContextoJuego::m_pListaJugadores;
    uint32_t libre = 60000;
    while (tabla.GetJugador(libre))
        ++libre;
    CJugador molde;
    molde.m_nId = libre;
    molde.m_nIdArchivo = 0;
    molde.AsignarNombres("Ru<iz>", "J|os<e> Ruiz");
    molde.m_nEquipo = 0;
    const Bytes basicos = [&] {
        CFlujoMemoria f;
        EscribirBasicos(molde, f);
        return f.Bytes();
    }();
    struct Caso {
        const char* nombre;
        uint32_t clave;
        bool enlazado;
        bool leido;
    };
    const Caso kCasos[] = {
        {"outside a data group", libre, false, false},
        {"id 0", 0, true, false},
        {"id above 65,535", 0x10000u | libre, true, false},
        {"inside a data group", libre, true, true},
    };
    for (const Caso& c : kCasos) {
        CVTDABasicosJugador b;
        if (c.enlazado)
            Enlazar(b, false);
        EXPECT_EQ(Leer(b, DobleJ(c.clave) + basicos), c.leido) << c.nombre;
        EXPECT_EQ(tabla.GetJugador(libre) != nullptr, c.leido) << c.nombre;
    }
    const CJugador* nuevo = tabla.GetJugador(libre);
    ASSERT_NE(nuevo, nullptr);
    EXPECT_STREQ(nuevo->GetNombre(), "Ruiz");
    EXPECT_STREQ(nuevo->GetNombreCompleto(), "Jose Ruiz");
    EXPECT_EQ(nuevo->m_nNivelSeguro, 0);
    EXPECT_EQ(nuevo->m_Contrato.m_nEquipo, 0);

    // A section whose id is not its key would re-key a player: refused, the player left alone.
    CJugador& j = JugadorPreparado();
    const Bytes antes = Estado(j);
    const std::string nombre = j.GetNombre();
    CVTDABasicosJugador b;
    Enlazar(b, false);
    EXPECT_FALSE(Leer(b, DobleJ(j.m_nId) + basicos));
    EXPECT_EQ(Estado(j), antes);
    EXPECT_EQ(j.GetNombre(), nombre);
    EXPECT_EQ(tabla.GetJugador(j.m_nId), &j);

    CVTDAJugador entero;
    Enlazar(entero, false);
    EXPECT_FALSE(Leer(entero, DobleJ(libre + 1) + basicos));
    EXPECT_EQ(tabla.GetJugador(libre + 1), nullptr);
}

// Reading a player sets his two market marks from the thread's lists, whatever they were.
TEST_F(ClasesJugador, MarcasDeMercadoDeLasListas)
{
    CJugador& j = JugadorPreparado();
    CVTDAJugador o;
    o.SetClave(j.m_nId);
    const Bytes cuerpo = Escribir(o);
    struct Caso {
        bool enVentas, enCesiones;
        uint8_t antes;
    };
    const Caso kCasos[] = {{false, false, 3}, {true, false, 0}, {false, true, 1}, {true, true, 0}};
    for (const Caso& c : kCasos) {
        CContextoJuego::m_pListaTransferibles->Vaciar();
        CContextoJuego::m_pListaCedibles->Vaciar();
        if (c.enVentas)
            CContextoJuego::m_pListaTransferibles->Anadir(&j);
        if (c.enCesiones)
            CContextoJuego::m_pListaCedibles->Anadir(&j);
        j.m_nFlags = c.antes;
        EXPECT_TRUE(Leer(o, cuerpo));
        EXPECT_EQ(j.EsTransferible(), c.enVentas);
        EXPECT_EQ(j.EsCedible(), c.enCesiones);
    }
}

// Every cut of a whole record, and a count beyond the bytes, leaves the player as he was.
TEST_F(ClasesJugador, CuerpoCortadoDejaAlJugador)
{
    CJugador& j = JugadorPreparado();
    CVTDAJugador o;
    o.SetClave(j.m_nId);
    const Bytes cuerpo = Escribir(o);
    const Bytes antes = Estado(j);
    for (size_t n = 0; n < cuerpo.size(); ++n) {
        CVTDAJugador r;
        EXPECT_FALSE(Leer(r, Bytes(cuerpo.begin(), cuerpo.begin() + static_cast<long>(n)))) << n;
        ASSERT_EQ(Estado(j), antes) << n;
    }
    // 200 offers announced in the offers section, none there.
    CVTDAOfertasJugador of;
    EXPECT_FALSE(Leer(of, DobleJ(j.m_nId) + Bytes({200, 0})));
    EXPECT_EQ(Estado(j), antes);
}

// The line-up slot's player: the key's team and slot (bits 0-7); an empty slot writes the key
// and 0 and answers false.
TEST_F(ClasesJugador, JugadorTitular)
{
    CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[0];
    CJugador& j = JugadorPreparado();
    j.m_nHueco = 10;
    for (CJugador* otro : e.m_aPlantilla)
        if (otro != &j && otro->m_nHueco == 10)
            otro->m_nHueco = 30;
    const uint32_t clave = CVTDAJugadorTitular::ClaveTitular(e.m_nId, 10);
    CVTDAJugadorTitular t;
    t.SetClave(clave);
    bool ok = false;
    const Bytes cuerpo = Escribir(t, &ok);
    EXPECT_TRUE(ok);
    CVTDAJugador entero;
    entero.SetClave(j.m_nId);
    const Bytes registro = Escribir(entero);
    EXPECT_EQ(cuerpo, DobleJ(clave) + DobleJ(j.m_nId) + Bytes(registro.begin() + 4, registro.end()));
    int32_t pos = 0;
    EXPECT_TRUE(Leer(t, cuerpo, &pos));
    EXPECT_EQ(pos, static_cast<int32_t>(cuerpo.size()));

    j.m_nHueco = 30;
    EXPECT_EQ(Escribir(t, &ok), DobleJ(clave) + DobleJ(0));
    EXPECT_FALSE(ok);
    // A slot number above 15 still names its slot: bits 0-7.
    const uint32_t alto = CVTDAJugadorTitular::ClaveTitular(e.m_nId, 0x1A);
    t.SetClave(alto);
    EXPECT_EQ(Escribir(t, &ok), DobleJ(alto) + DobleJ(0));
    EXPECT_FALSE(ok);
}

}  // namespace
