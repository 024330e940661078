// CDirectorioLocal: a small stand-in for the game-server directory on 127.0.0.1, speaking the directory protocol.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/red/directorio.h"
#include "online/red/enlacetls.h"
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
    // Where its TLS key and certificate are kept (made at its first start); empty: the accounts
    // file's folder.
    std::string m_sCarpetaTLS;
    std::vector<SPartidaDirectorio> m_aPartidas;
    // The certificates the operator gives for games' servers: a game's GUID (32 lowercase hexadecimal
    // digits) and its server's certificate's SHA-256 (64). A game with none here is known by the
    // first certificate its server shows, kept in kFicheroAnfitrionesDirectorio.
    std::vector<std::pair<std::string, std::string>> m_aAnfitriones;
    size_t m_nMaxConLogin = 0;    // logged-in links in all; 0: CDirectorioLocal::kMaxConLogin (tests set fewer)
};

// The file, in the directory's TLS folder, of the certificates its listed games' servers were first
// met with: one line "GUID SHA256" a game.
inline constexpr const char* kFicheroAnfitrionesDirectorio = "anfitriones.txt";

// Reads the settings: lines "puerto=N", "cuentas=file", "tls=folder",
// "partida=host,port,guid,name" and "anfitrion=guid,sha256". False when the file cannot be read
// (opened as the data files are: why, in `error` when asked) or a line is bad.
inline constexpr uint64_t kMaxBytesAjustesDirectorio = 1u << 20;
// Largest file of the games' servers known by their certificates.
inline constexpr uint64_t kMaxBytesAnfitrionesDirectorio = 16u << 20;
bool LeerAjustesDirectorio(const char* fichero, SAjustesDirectorio& ajustes, std::string* error = nullptr);

class CDirectorioLocal {
public:
    // Presence checks: every kIntervaloPresencia a link with none unanswered is sent one, carrying a
    // value drawn for it, which only a peer that read it can echo. A listed game's server (whose
    // program echoes each check) that has not echoed its check within kPlazoEcoPresencia is closed,
    // whatever else it asks meanwhile; a user's link, whose program echoes none, is bound by the
    // silence below. An echo that is not of the link's check (no check waiting, another value)
    // closes the link: no program of ours sends one, and taken as a request it kept a peer that reads
    // nothing linked.
    static constexpr uint32_t kIntervaloPresencia = 60000;
    static constexpr uint32_t kPlazoEcoPresencia = 120000;  // as long as any link may stay silent
    // Links in all; links not logged in (nor announced as a listed game's server) in all and from one
    // address. The last kReservaNuevas of those are kept for addresses that have none: a full
    // address drops its own oldest such link for a new one, never another address's.
    static constexpr size_t kMaxEnlaces = 512;
    static constexpr size_t kMaxSinLogin = 128;
    static constexpr size_t kMaxSinLoginPorDireccion = 8;
    static constexpr size_t kReservaNuevas = 32;
    // Logged-in links of one account: a login beyond drops the account's own oldest logged-in link.
    // Each person has an account of his own, so this cap does the main work where many share one
    // address (a school, a café behind one router).
    static constexpr size_t kMaxEnlacesCuenta = 4;
    // Logged-in links (and listed games' servers) in all: the links not logged in keep their
    // kMaxSinLogin. An address holds as many as it likes while there is room; once they are all
    // held, a login takes the oldest logged-in link of the address that holds the most, counting
    // the new one for its own address (its own when it is that address, or ties with it), so that no
    // address, however many accounts it made, keeps another out: each is sure of its share of the
    // links held.
    static constexpr size_t kMaxConLogin = kMaxEnlaces - kMaxSinLogin;
    // A link not logged in is closed after this long without a whole request; any link after kPlazoSilencio.
    static constexpr uint32_t kPlazoSinLogin = 10000;
    static constexpr uint32_t kPlazoSilencio = 120000;
    // Bytes kept from one link between polls: a whole request of any type fits.
    static constexpr size_t kMaxEntradaEnlace = 4096;
    // A link with more than this of its answers still unsent (a peer that asks and does not read) is
    // answered no further until it takes them: a request of two bytes can cost a whole game list.
    static constexpr size_t kMaxPorEnviarEnlace = 64u << 10;
    // A ticket is good for one admission within this long of being handed out, while the login
    // it was handed out under lasts: the link that had it closed (the user left, or the link was
    // dropped) or logged in as another account, its tickets are void at once.
    static constexpr uint32_t kVigenciaBillete = 60000;
    static constexpr size_t kMaxBilletes = 4096;
    // Tickets an account holds at once: a new one beyond drops its own oldest, so that an account
    // asking for ticket after ticket cannot push the other accounts' tickets out of the store.
    static constexpr size_t kMaxBilletesCuenta = 4;
    // Failed logins of one account from one address: from the kFallosLibres-th on, the next try of
    // that account from that address waits kEsperaFallo ms, doubling with each failure up to
    // kMaxEsperaFallo; forgotten kVentanaFallos after the last failure.
    static constexpr int kFallosLibres = 3;
    static constexpr uint32_t kEsperaFallo = 1000;
    static constexpr uint32_t kMaxEsperaFallo = 8000;
    static constexpr uint32_t kVentanaFallos = 300000;
    static constexpr size_t kMaxParesFallos = 4096;  // account and address pairs kept
    // Registrations: per address within kVentanaRegistros, and the password hashes they may cost in
    // all within a second (beyond, refused as busy); logins are never held behind them.
    static constexpr size_t kMaxRegistrosPorDireccion = 3;
    static constexpr uint32_t kVentanaRegistros = 60000;
    static constexpr size_t kMaxHashesRegistroPorSegundo = 4;
    // A poll spends one password hash (a login, a password change, a registration) per address at
    // most, the links that waited longest since their last hash first: one host sending logins on
    // every link it has, logged in or not, cannot take the directory's time from the other hosts,
    // nor its own newest link's turn.

    explicit CDirectorioLocal(SAjustesDirectorio ajustes);
    ~CDirectorioLocal();

    void PonerReloj(const CRelojRed& reloj) { m_Reloj = reloj; }
    // Sees every whole request as it came, before it is answered (tests check what travels).
    void PonerEscucha(void (*fn)(void* contexto, const uint8_t* peticion, int bytes), void* contexto)
    {
        m_pfnEscucha = fn;
        m_pEscucha = contexto;
    }
    // Sees every answer as it is sent.
    void PonerEscuchaRespuestas(void (*fn)(void* contexto, const uint8_t* respuesta, int bytes), void* contexto)
    {
        m_pfnRespuestas = fn;
        m_pRespuestas = contexto;
    }
    // Reads the account store (Iniciar does); false when it cannot be read.
    bool CargarCuentas() { return m_Cuentas.Cargar(); }
    // Listens on 127.0.0.1 over TLS; false when the port cannot be had or the key and certificate
    // can be neither read nor made (Error says which).
    bool Iniciar();
    const std::string& Error() const { return m_sError; }
    // Its certificate's SHA-256 in hex (once started).
    std::string HuellaCertificado() const { return m_pTLS ? m_pTLS->Huella() : ""; }
    // One poll: accepts, answers whole requests, sends presence checks, drops bad links.
    void Procesar();
    uint16_t Puerto() const { return m_nPuerto; }
    size_t NumEnlaces() const { return m_aEnlaces.size(); }
    size_t NumBilletes() const { return m_aBilletes.size(); }
    // Links taken as a listed game's server.
    size_t NumAnfitriones() const;

    // The link handling over bytes already received, for trials of outside input.
    struct SEnlace {
        CSocketTCP m_Socket;
        uint32_t m_nDireccion = 0;
        uint16_t m_nPuerto = 0;  // the peer's port as the socket gives it (0: none, in trials)
        std::vector<uint8_t> m_aEntrada;
        std::string m_sCuenta;  // logged in as, or empty
        bool m_bAnfitrion = false;  // a listed game's server, announced from its host and proven by its key
        // The SHA-256 of the certificate its handshake proved (empty: it showed none); set once the
        // handshake is done, before its requests are read.
        std::string m_sHuella;
        uint8_t m_nAnuncio = 0xFF;  // the outcome of its last announcement (0xFF: none yet)
        std::string m_sPartida;     // the game it serves once taken as its server (GUID digits)
        bool m_bSoltar = false;
        uint32_t m_nUltimaPeticion = 0;  // when the last whole request came (or the link was accepted)
        uint32_t m_nAceptado = 0;
        uint64_t m_nSondeoHash = 0;  // the poll of its last password hash (0: none yet)
        uint64_t m_nSerie = 0;       // the link's number, never reused (0: a link of a trial)
        bool m_bPresenciaPendiente = false;  // a presence check sent and not echoed yet
        uint32_t m_nPresencia = 0;           // its value
        uint32_t m_nPresenciaEnviada = 0;    // and when it was sent
    };
    // Answers the whole requests waiting, stopping after the first that needed a password hash
    // (one hash per link per poll), before a login that must still wait and while more than
    // kMaxPorEnviarEnlace of the link's answers are unsent; the rest waits for the next poll. With
    // `hashPermitido` false a request that would cost a hash waits too (its address has had its
    // hash in this poll). True when a hash was spent.
    bool ConsumirPeticiones(SEnlace& e, bool hashPermitido = true);
    size_t NumHashes() const { return m_Cuentas.NumHashes(); }

private:
    void Responder(SEnlace& e, const uint8_t* datos, int bytes);
    void EnviarLista(SEnlace& e);
    // A fresh ticket for the link's account, good for the game of `guid` only (32 hexadecimal
    // digits; empty: any listed game).
    void DarBillete(SEnlace& e, const std::string& guid = {});
    // A ticket of the account still good for the game that host link `e` serves: used up. The
    // answer's code (kBillete...Directorio).
    uint8_t TomarBillete(const SEnlace& e, const std::string& cuenta, const uint8_t* billete);
    // The login on link `e` ends (`por` says how, for the log): the tickets handed out under it
    // are void, kept until they would have expired so that their check says why it fails.
    void AnularBilletes(const SEnlace& e, const char* por);
    // The game (its GUID's 32 hexadecimal digits in `guid`) whose server the announcement names, when
    // the directory lists it at `direccion`.
    bool EsAnfitrionListado(uint32_t direccion, const uint8_t* campoGuid, std::string& guid) const;
    // Whether link `e` may serve the game it announces: kAnfitrion...Directorio, with the log's line
    // about it in `linea` (empty: none to say).
    uint8_t AdmitirAnfitrion(const SEnlace& e, const uint8_t* campoGuid, std::string& linea);
    // The certificate known for a game's server (the settings' first, then the file's), and
    // whether the settings gave it; empty when none is known, `danada` then the number of the file's
    // line of that game that does not read (0: none).
    std::string HuellaAnfitrion(const std::string& guid, bool& dada, size_t& danada) const;
    bool GuardarHuellaAnfitrion(const std::string& guid, const std::string& huella);
    bool AceptarEnlace(uint32_t direccion, uint16_t puerto);
    // Says on the log that a new link found no room (or took that of `cede`), one line a second.
    void AnotarSinSitio(uint32_t direccion, uint16_t puerto, const char* motivo, const SEnlace* cede = nullptr);
    bool RegistroPermitido(uint32_t direccion);
    void HacerSitioLogin(SEnlace& e);

    SAjustesDirectorio m_Ajustes;
    CCuentasDirectorio m_Cuentas;
    std::shared_ptr<CContextoTLS> m_pTLS;
    std::string m_sError;
    std::string m_sFicheroAnfitriones;  // in the TLS folder
    CSocketTCP m_Escucha;
    uint16_t m_nPuerto = 0;
    std::vector<std::unique_ptr<SEnlace>> m_aEnlaces;
    struct SBillete {
        uint8_t m_aBytes[kBytesBillete] = {};
        std::string m_sCuenta;
        uint32_t m_nDado = 0;
        std::string m_sPartida;  // the only game it is good for (empty: any)
        uint64_t m_nEnlace = 0;  // the number of the link whose login it was handed out under
        bool m_bAnulado = false; // that login ended: refused, with the reason
    };
    uint64_t m_nSerieEnlaces = 0;  // links accepted so far
    std::vector<SBillete> m_aBilletes;
    // Failed logins by account and address.
    struct SFallos {
        int m_nFallos = 0;
        uint32_t m_nUltimo = 0;
    };
    struct STablaFallos {
        std::map<std::pair<std::string, uint32_t>, SFallos> m_aFallos;
        // Addresses whose failures overflowed the table above (one address failing the logins of
        // thousands of accounts): its pairs made room, and from then on, within kVentanaFallos of
        // its last failure, an account without a pair of its own from there is tried as one that
        // has failed kFallosLibres times. Without it, failing logins of made-up accounts pushed an
        // account's own count out and gave its guesser new free tries.
        std::map<uint32_t, SFallos> m_aDesbordadas;
    };
    // Wrong logins, and wrong current passwords of password changes: counted apart, so that
    // neither gives the other free tries nor makes the other wait.
    STablaFallos m_FallosLogin;
    STablaFallos m_FallosCambio;
    uint32_t EsperaFallida(STablaFallos& t, const std::string& cuenta, uint32_t direccion);
    void AnotarFallo(STablaFallos& t, const std::string& cuenta, uint32_t direccion);
    std::map<uint32_t, std::vector<uint32_t>> m_aRegistros;  // registration times by address
    std::vector<uint32_t> m_aHashesRegistro;                   // registration hashes of the last second
    uint64_t m_nSondeo = 0;  // polls so far
    uint32_t m_nUltimoSinSitio = 0;
    size_t m_nSinSitioCallados = 0;  // links without room met since the last line about them (and it)
    uint32_t m_nUltimaPresencia = 0;
    CRelojRed m_Reloj;
    void (*m_pfnEscucha)(void*, const uint8_t*, int) = nullptr;
    void* m_pEscucha = nullptr;
    void (*m_pfnRespuestas)(void*, const uint8_t*, int) = nullptr;
    void* m_pRespuestas = nullptr;
};
