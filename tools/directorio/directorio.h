// CDirectorioLocal: a small stand-in for the game-server directory on 127.0.0.1, speaking the directory protocol.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/red/directorio.h"
#include "online/red/relojred.h"
#include "online/red/sockettcp.h"
#include "tools/directorio/cuentas.h"

// A game the directory lists.
struct SPartidaDirectorio {
    std::string m_sHost;
    uint16_t m_nPuerto = 0;
    std::string m_sGuid;  // the GUID text as listed
    std::string m_sNombre;
};

struct SAjustesDirectorio {
    uint16_t m_nPuerto = 0;       // unconverted, as the program's links use it; 0 a free one
    std::string m_sCuentas;       // the account store's file
    bool m_bHashRapido = false;   // cheapest hash settings (tests only)
    std::vector<SPartidaDirectorio> m_aPartidas;
};

// Reads the settings: lines "puerto=N", "cuentas=file" and
// "partida=host,port,guid,name". False when the file cannot be read or a line is bad.
bool LeerAjustesDirectorio(const char* fichero, SAjustesDirectorio& ajustes);

class CDirectorioLocal {
public:
    static constexpr uint32_t kIntervaloPresencia = 60000;
    static constexpr size_t kMaxEnlaces = 64;
    // A login still vouches for its account this long after its link closed.
    static constexpr uint32_t kVigenciaLogin = 600000;
    // A link that sends no whole request for this long is closed (game servers echo the presence checks).
    static constexpr uint32_t kPlazoSilencio = 120000;
    // Failed logins allowed per account and per address within kVentanaFallos; later ones are refused unchecked.
    static constexpr size_t kMaxFallosLogin = 5;
    static constexpr uint32_t kVentanaFallos = 60000;

    explicit CDirectorioLocal(SAjustesDirectorio ajustes);
    ~CDirectorioLocal();

    void PonerReloj(const CRelojRed& reloj) { m_Reloj = reloj; }
    // Sees every whole request as it came, before it is answered (tests check what travels).
    void PonerEscucha(void (*fn)(void* contexto, const uint8_t* peticion, int bytes), void* contexto)
    {
        m_pfnEscucha = fn;
        m_pEscucha = contexto;
    }
    // Listens on 127.0.0.1; false when the port cannot be had.
    bool Iniciar();
    // One poll: accepts, answers whole requests, sends presence checks, drops bad links.
    void Procesar();
    uint16_t Puerto() const { return m_nPuerto; }
    size_t NumEnlaces() const { return m_aEnlaces.size(); }

    // The link handling over bytes already received, for trials of outside input.
    struct SEnlace {
        CSocketTCP m_Socket;
        uint32_t m_nDireccion = 0;
        std::vector<uint8_t> m_aEntrada;
        std::string m_sCuenta;  // logged in as, or empty
        bool m_bSoltar = false;
        uint32_t m_nUltimaPeticion = 0;  // when the last whole request came (or the link was accepted)
    };
    // Answers the whole requests waiting, stopping after the first that needed a password hash
    // (one hash per link per poll); the rest waits for the next poll.
    void ConsumirPeticiones(SEnlace& e);
    size_t NumHashes() const { return m_Cuentas.NumHashes(); }

private:
    void Responder(SEnlace& e, const uint8_t* datos, int bytes);
    void EnviarLista(SEnlace& e);

    SAjustesDirectorio m_Ajustes;
    CCuentasDirectorio m_Cuentas;
    CSocketTCP m_Escucha;
    uint16_t m_nPuerto = 0;
    std::vector<std::unique_ptr<SEnlace>> m_aEnlaces;
    // Where an account logged in from, how many of its login links are open, when the last closed.
    struct SLogin {
        uint32_t m_nDireccion = 0;
        int m_nAbiertos = 0;
        uint32_t m_nCerrado = 0;
    };
    std::map<std::string, SLogin> m_aDesde;
    // Recent failed logins by account and by address.
    std::map<std::string, std::vector<uint32_t>> m_aFallosCuenta;
    std::map<uint32_t, std::vector<uint32_t>> m_aFallosDireccion;
    bool LoginBloqueado(const std::string& cuenta, uint32_t direccion);
    void AnotarFallo(const std::string& cuenta, uint32_t direccion);
    bool EsHostListado(uint32_t direccion) const;
    void CerrarEnlace(SEnlace& e);
    uint32_t m_nUltimaPresencia = 0;
    uint32_t m_nContadorPresencia = 0;
    CRelojRed m_Reloj;
    void (*m_pfnEscucha)(void*, const uint8_t*, int) = nullptr;
    void* m_pEscucha = nullptr;
};
