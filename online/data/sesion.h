// The session message classes and the server events whose bodies the session reads and writes field by field.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "online/data/base.h"
#include "online/data/lectura.h"
#include "online/opcionesservidor.h"

// Texts taken from the network never grow past these.
inline constexpr size_t kMaxTextoServidorVTDA = 1024;

// The game options; written only by the server, read only by a client. Flags 9 and 10 (player
// statistics, coach mode) follow the start, two bytes a client of the older form leaves unread;
// a body without them (a server of that form) reads with m_bModosDeJuego clear.
class CVTDAServerData : public CVTDAClase<CVTDAServerData, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAServerData, 1);
    COpcionesServidor m_Opciones;
    // The server test: the provider's own id is the host's.
    bool EsServidor() const;
};

// Why the server refused a user's connection: the answer's last byte, which a client of the older
// form leaves unread and a server of that form does not send (read as no reason).
enum EMotivoConexion : uint8_t {
    kConexionSinMotivo = 0,        // the account, or no reason given
    // The server cannot go on with the game it kept (saved on another world's database) and lets
    // nobody in until its operator moves that file away; m_sTexto names the file.
    kConexionPartidaOtroMundo = 1,
    // The account plays this game on another link that is still alive (another computer, another
    // window of the game): the newcomer is refused, the link that plays keeps its clubs.
    kConexionEnOtroCliente = 2,
    // Every player's place is held, each by a link of another address (see
    // CNetTCPSockets::AdmitirJugador).
    kConexionPartidaLlena = 3,
};

// What a build of the game takes beyond the session's first classes, which a client tells its
// server in its connection request (the byte after the reason, which a server of the older form
// leaves unread and a client of that form does not send: read as none). A server sends a client
// only the classes it names: a client of an older build closes its session at a class it does not
// know.
enum ECapacidadCliente : uint8_t {
    kCapacidadFichaPartido = 1 << 0,    // CVTDAFichaPartido, a match's crowd and weather
    kCapacidadSucesosPartido = 1 << 1,  // CVTDASucesosPartido, a match's goals and incidents so far
};
// This build's.
inline constexpr uint8_t kCapacidadesCliente = kCapacidadFichaPartido | kCapacidadSucesosPartido;

// A user's connection request and the server's answer.
class CVTDAUserConnect : public CVTDAClase<CVTDAUserConnect, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAUserConnect, 1);
    char m_szNombre[40] = {};
    bool m_bAceptado = false;
    bool m_bRechazado = false;
    std::string m_sTexto;  // at most 255 characters
    uint8_t m_aGuid[16] = {};
    uint16_t m_nValor = 0;
    uint8_t m_nMotivo = kConexionSinMotivo;  // a refusal's reason (EMotivoConexion)
    uint8_t m_nCapacidades = 0;              // a request's ECapacidadCliente bits; 0 in an answer
};

// The chat user list of one group of teams. After the lines comes the next match of each line by
// its ids (the count again, then per line the competition, the day, the month and the two clubs),
// which a client of the older form leaves unread and a server of that form does not send: the
// client writes the match's text in its own language from them, the server's text (in the server's
// language) kept for a competition or a club it does not know.
class CVTDAChatUsers : public CVTDAClase<CVTDAChatUsers, CVTDASinClave> {
public:
    struct SLinea {
        uint16_t m_nEquipo = 0;
        char m_szNombre[256] = {};  // the team's name
        bool m_bHumano = false;
        uint32_t m_nValor = 0;
        char m_szPartido[256] = {};  // the next match as the server writes it
        uint32_t m_nLlegada = 0;    // not sent: the clock at arrival
        // The next match by its ids; competition 0 when none was sent (no next match, or a server
        // of the older form).
        uint32_t m_nCompeticion = 0;
        uint8_t m_nDia = 0;
        uint8_t m_nMes = 0;
        uint16_t m_nLocal = 0;
        uint16_t m_nVisitante = 0;
    };
    // The bytes of one line's ids after the lines.
    static constexpr uint32_t kBytesIdsLinea = 10;
    KLB_CLASE_VTDA(CVTDAChatUsers, 1);
    std::vector<SLinea> m_aLineas;
};

class CVTDAChatMsg : public CVTDAClase<CVTDAChatMsg, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAChatMsg, 1);
    char m_szTexto[256] = {};
    uint16_t m_nEquipo = 0;
};

// The time left; the value is also the key.
class CVTDATimeRemaining : public CVTDAClase<CVTDATimeRemaining, CVTDAConClave> {
public:
    KLB_CLASE_VTDA(CVTDATimeRemaining, 1);
    bool m_bPartido = false;
    uint16_t m_nPrimero = 0;
    uint16_t m_nSegundo = 0;
    uint32_t m_nSecuencia = 0;
};

class CVTDAEntrarEnTemporada : public CVTDAClase<CVTDAEntrarEnTemporada, CVTDASinClave> {
public:
    KLB_CLASE_VTDA_VACIA(CVTDAEntrarEnTemporada, 1);
};

// The team-selection information: a request (a single 0) or the answer.
class CVTDASeleccionEquipoInfo : public CVTDAClase<CVTDASeleccionEquipoInfo, CVTDASinClave> {
public:
    static constexpr uint32_t kPaises[5] = {22, 24, 36, 30, 2};
    struct SEquipo {
        uint16_t m_nEquipo = 0;
        bool m_bOcupado = false;
    };
    struct SCompeticion {
        uint32_t m_nId = 0;
        uint32_t m_nPais = 0;
        std::vector<std::vector<SEquipo>> m_aListas;
    };
    KLB_CLASE_VTDA(CVTDASeleccionEquipoInfo, 2);
    bool m_bPeticion = false;
    std::vector<SCompeticion> m_aCompeticiones;
};

// Why the server refused a club (the answer's last byte, after the count; a server of the older
// form sends none, read as kSeleccionSinMotivo, and a client of that form leaves it unread).
enum EMotivoSeleccion : uint8_t {
    kSeleccionSinMotivo = 0,       // taken, or no reason given
    kSeleccionNoAdmitido = 1,      // the link's user is not admitted
    kSeleccionFueraDePartida = 2,  // no club of the game's leagues (the club choice's lists)
    kSeleccionOcupado = 3,         // another manager runs it (m_bEquipoUsado)
    kSeleccionNombreUsado = 4,     // another manager has that name (m_bNombreUsado)
    kSeleccionTope = 5,            // the client runs as many clubs as one may
    kSeleccionNombreNoValido = 6,  // an empty name, or one with a control character
};

class CVTDASelectEquipo : public CVTDAClase<CVTDASelectEquipo, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDASelectEquipo, 5);
    bool m_bEquipoUsado = false;
    bool m_bNombreUsado = false;
    bool m_bRechazado = false;
    uint16_t m_nEquipo = 0;
    char m_szManager[256] = {};
    uint16_t m_nCuenta = 0;
    uint8_t m_nMotivo = kSeleccionSinMotivo;
};

class CVTDABorrarJugador : public CVTDAClase<CVTDABorrarJugador, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDABorrarJugador, 5);
    bool m_bRechazado = false;
    uint16_t m_nEquipo = 0;
};

class CVTDACambiarNombreJugador : public CVTDAClase<CVTDACambiarNombreJugador, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDACambiarNombreJugador, 5);
    bool m_bNombreUsado = false;
    bool m_bRechazado = false;
    uint16_t m_nEquipo = 0;
    char m_szNombre[256] = {};
};

class CVTDACampeonCompeticion : public CVTDAClase<CVTDACampeonCompeticion, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDACampeonCompeticion, 1);
    uint32_t m_nCompeticion = 65535;
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
};

// An award list in four levels: entries, sub-entries, leaves and items of three words (the
// managers' award uses the first two). Lists compare by content.
struct SListaPremiosVTDA {
    struct SItem {
        uint32_t m_nPrimera = 0;
        uint32_t m_nSegunda = 0;
        uint32_t m_nTercera = 0;
        bool operator==(const SItem&) const = default;
    };
    struct SHoja {
        uint32_t m_nId = 0;
        std::vector<SItem> m_aItems;
        bool operator==(const SHoja&) const = default;
    };
    struct SSub {
        uint32_t m_nId = 0;
        std::vector<SHoja> m_aHojas;
        bool operator==(const SSub&) const = default;
    };
    struct SEntrada {
        uint32_t m_nId = 0;
        std::vector<SSub> m_aSubs;
        bool operator==(const SEntrada&) const = default;
    };
    std::vector<SEntrada> m_aEntradas;
    bool operator==(const SListaPremiosVTDA&) const = default;
    // Items of two words (first, second), or of three travelling as first, third, second.
    bool Leer(CNXInputStream& f, bool tresPalabras = false);
    void Escribir(CNXOutputStream& f, bool tresPalabras = false) const;
};

class CVTDAPremiosManager : public CVTDAClase<CVTDAPremiosManager, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAPremiosManager, 1);
    SFechaVTDA m_Fecha;
    SListaPremiosVTDA m_Premios;
};

// The players' awards (scorers, goalkeepers, players of the period): one body, items of three words.
template <class T>
class CVTDAPremiosJugadores : public CVTDAClase<T, CVTDASinClave> {
public:
    CVTDAPremiosJugadores() : CVTDAClase<T, CVTDASinClave>(1) {}
    bool LeerDatos(CNXInputStream& f) override { return LeerFechaVTDA(f, m_Fecha) && m_Premios.Leer(f, true); }
    bool EscribirDatos(CNXOutputStream& f) override
    {
        EscribirFechaVTDA(f, m_Fecha);
        m_Premios.Escribir(f, true);
        return true;
    }
    SFechaVTDA m_Fecha;
    SListaPremiosVTDA m_Premios;
};

class CVTDAPremiosGoleadores : public CVTDAPremiosJugadores<CVTDAPremiosGoleadores> {
public:
    static constexpr char kNombreClase[] = "CVTDAPremiosGoleadores";
};

class CVTDAPremiosPorteros : public CVTDAPremiosJugadores<CVTDAPremiosPorteros> {
public:
    static constexpr char kNombreClase[] = "CVTDAPremiosPorteros";
};

class CVTDAPremiosJugador : public CVTDAPremiosJugadores<CVTDAPremiosJugador> {
public:
    static constexpr char kNombreClase[] = "CVTDAPremiosJugador";
};

class CVTDASorteoCompeticion : public CVTDAClase<CVTDASorteoCompeticion, CVTDASinClave> {
public:
    struct SPartidoSorteo {
        uint16_t m_nLocal = 0;
        uint16_t m_nVisitante = 0;
        uint16_t m_nCampo = 0;
    };
    KLB_CLASE_VTDA(CVTDASorteoCompeticion, 1);
    SFechaVTDA m_Fecha;
    uint32_t m_nCompeticion = 0;
    uint32_t m_nEquipos = 0;
    uint32_t m_nPalabra = 0xFFFFFFFFu;
    uint8_t m_nSorteo1 = 0;
    uint8_t m_nSorteo2 = 0;
    char m_szTitulo[256] = {};
    char m_szSubtitulo[256] = {};
    std::vector<SPartidoSorteo> m_aPartidos;
    std::vector<uint16_t> m_aIdsEquipos;
};

class CVTDADespedirJugador : public CVTDAClase<CVTDADespedirJugador, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDADespedirJugador, 1);
    char m_szTexto[512] = {};
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
};

class CVTDAElegirNuevoEquipo : public CVTDAClase<CVTDAElegirNuevoEquipo, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAElegirNuevoEquipo, 1);
    char m_szNombre[14] = {};
    SFechaVTDA m_Fecha;
    uint16_t m_nValor = 0;
    bool m_bBandera = false;
};
