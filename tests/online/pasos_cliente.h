// The steps a test's client sessions take against the game server under test: joining the listed
// game, logging an account in at the directory, connecting with a ticket, asking the server,
// receiving the clubs the new-game screens offer and entering the season.
// The fixture `Prueba` derives from CPasosCliente<Prueba> (and befriends it), waits with
// Hasta(hecho, cliente, plazo), hands an account's fresh ticket with Billete(cuenta, billete), says
// in kPlazoConexion how long a connection waits for its answer and listens on m_nPuerto.
#pragma once
#include <cstdio>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "app/widgetsseleccion.h"
#include "online/canal.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/red/directorio.h"
#include "online/red/nettcp.h"

template <class Prueba>
class CPasosCliente {
protected:
    // The password of every account the tests register.
    static constexpr const char* kClaveCuentas = "clave-larga-de-prueba";

    // A client session on `reloj` joined to the game of id `guid` listed on the test's port.
    std::unique_ptr<CPartidaOnline> ClienteUnido(const CRelojRed& reloj, const uint8_t (&guid)[16])
    {
        auto c = std::make_unique<CPartidaOnline>();
        c->PonerReloj(reloj);
        EXPECT_TRUE(c->CrearProveedor(nullptr));
        std::memcpy(c->m_aGuidPartida, guid, sizeof guid);
        EXPECT_TRUE(c->Iniciar(true, false, 1, "127.0.0.1", Yo().m_nPuerto));
        EXPECT_TRUE(c->UnirsePartidaListada(""));
        return c;
    }
    // Registers `cuenta` at the directory on the open login link `l` and logs it in, each answer
    // awaited.
    void RegistrarYEntrar(CClienteServidorIPs& l, const char* cuenta)
    {
        ASSERT_TRUE(l.RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", kClaveCuentas, 1, 1, 1990));
        ASSERT_TRUE(Yo().Hasta([&] { return l.RegistroRespondido(); }));
        ASSERT_TRUE(l.Login(cuenta, kClaveCuentas));
        ASSERT_TRUE(Yo().Hasta([&] { return l.LoginRespondido(); }));
        ASSERT_TRUE(l.LoginAceptado());
    }
    // Connects with the ticket given (null: none) and waits for the answer; one that came just ahead
    // of the link's end is still read. 1 accepted, 0 refused, -1 no answer or the link dropped.
    int ConectarCon(CPartidaOnline& c, const char* cuenta, const uint8_t* billete)
    {
        c.EnviarUserConnect(cuenta, billete);
        Yo().Hasta([&] { return c.m_bConexionRespondida || !c.EnlaceVivo(); }, &c, Prueba::kPlazoConexion);
        if (!c.m_bConexionRespondida)
            c.Procesar();
        if (!c.m_bConexionRespondida)
            return -1;
        return c.m_bConexionRechazada ? 0 : 1;
    }
    // The same with a fresh ticket of the account's login (none for one not logged in here).
    int Conectar(CPartidaOnline& c, const char* cuenta)
    {
        uint8_t billete[kBytesBillete];
        return ConectarCon(c, cuenta, Yo().Billete(cuenta, billete) ? billete : nullptr);
    }
    // Sends a request to the server and waits for its answer of class T (null when none came).
    template <class T>
    PtrMensaje<T> Pedir(CPartidaOnline& c, CVTDABase& peticion)
    {
        const uint32_t servidor = 1;
        c.Canal()->Enviar(&peticion, &servidor);
        PtrMensaje<T> r;
        uint32_t de = 0;
        // The channel reads the link itself; the client's own step is not run meanwhile, or it would
        // take the answer first.
        Yo().Hasta([&] { return (r = RecibirMensaje<T>(c.Canal(), de)) != nullptr; });
        return r;
    }
    // The client asks for club `equipo` under the manager's name; the server's answer (null when none came).
    PtrMensaje<CVTDASelectEquipo> PedirClub(CPartidaOnline& c, uint16_t equipo, const char* manager)
    {
        CVTDASelectEquipo s;
        s.m_nEquipo = equipo;
        std::snprintf(s.m_szManager, sizeof s.m_szManager, "%s", manager);
        return Pedir<CVTDASelectEquipo>(c, s);
    }
    // The client asks to enter the server's season.
    static void EntrarEnTemporada(CPartidaOnline& c)
    {
        CVTDAEntrarEnTemporada entrar;
        const uint32_t servidor = 1;
        c.Canal()->Enviar(&entrar, &servidor);
    }
    // The new-game screens' session `s` asks for the server's clubs; true once it has them.
    bool InfoSeleccionRecibida(CSesionSeleccion& s)
    {
        s.PedirInfoSeleccionEquipo();
        return Yo().Hasta([&] {
            s.Procesar();
            return s.TieneInfoSeleccionEquipo();
        });
    }

private:
    Prueba& Yo() { return static_cast<Prueba&>(*this); }
};
