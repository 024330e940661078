// CVTDADB: the replicated database engine's bookkeeping: class table, users and their read and write marks, dependencies, versions and the state record.
#pragma once
#include <csignal>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "online/data/base.h"
#include "online/red/relojred.h"

class CCanalMensajes;
class CVTDADataGroup;
class CVTDADataGroupReq;
struct CClaveGrupo;

// What the engine asks of the session that owns it: the server's admission and
// write rules, the client's queued server events, pumping every session while
// a wait blocks, whether the link still stands, and where notices go.
class CAnfitrionBD {
public:
    virtual ~CAnfitrionBD() = default;
    // Server: whether a peer may become a database user (its user connection was accepted).
    virtual bool PuedeAutenticar(uint32_t id) = 0;
    // Server: whether a peer may hold an item for writing.
    virtual bool PuedeEscribir(uint32_t id, FabricaVTDA clase, uint32_t clave) = 0;
    // Client: server events waiting for the game flow.
    virtual int EventosServidorEnCola() = 0;
    // Client waits: one pump of every online session, each under its own mutex.
    virtual void BombearSesiones() = 0;
    // False once the link to the peer(s) is down.
    virtual bool EnlaceVivo() = 0;
    // Server: the peer that runs team `equipo` in the session's user table, -1 none.
    virtual int32_t PropietarioDeEquipo(uint32_t /*equipo*/) const { return -1; }
};

// A data-group item: a class, a key (0 every key of the class) and whether it is wanted for writing.
struct CClaveGrupo {
    FabricaVTDA m_pClase = nullptr;
    uint32_t m_nClave = 0;
    uint8_t m_bEscritura = 0;
    bool operator==(const CClaveGrupo&) const = default;
};

struct CBloqueo {
    uint8_t m_bEscritura = 0;
    uint32_t m_nSello = 0;
    uint32_t m_nClave = 0;  // 0 every key of the class
};

// A user's entry for one class.
struct CEntradaClase {
    FabricaVTDA m_pClase = nullptr;
    uint8_t m_bSoloLectura = 0;
    std::vector<CBloqueo> m_aBloqueos;

    bool TieneEscritura(uint32_t clave) const;
    bool TieneLectura(uint32_t clave) const;
    void MarcarEscritura(uint32_t clave, uint32_t sello);
    void MarcarLectura(uint32_t clave, uint32_t sello);
};

struct SVersionClave {
    uint32_t m_nVersion = 0;
    uint32_t m_nClave = 0;
};
struct SVersionesClase {
    FabricaVTDA m_pClase = nullptr;
    std::vector<SVersionClave> m_aClaves;
};

struct CUsuarioBD {
    uint32_t m_nId = 0;
    std::vector<CEntradaClase> m_aClases;
    std::vector<SVersionesClase> m_aVersiones;
    uint8_t m_bServible = 1;
    uint8_t m_bEsperando = 0;
    CVTDADataGroup* m_pGrupoPendiente = nullptr;  // owned
    std::vector<uint32_t> m_aEspera;
    uint8_t m_bVivo = 0;
    uint32_t m_nSelloPing = 0;

    CUsuarioBD() = default;
    CUsuarioBD(const CUsuarioBD& o);             // the pending group is not copied
    CUsuarioBD& operator=(const CUsuarioBD& o);
    ~CUsuarioBD();
    CEntradaClase* Entrada(FabricaVTDA clase);
    const CEntradaClase* Entrada(FabricaVTDA clase) const;
};

class CVTDADB : public CVTDAClase<CVTDADB, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDADB";
    static constexpr size_t kMaxLineasLog = 4096;

    CVTDADB() : CVTDAClase(2) {}
    ~CVTDADB() override;

    bool LeerDatos(CNXInputStream& f) override { return LeerEstado(f); }
    bool EscribirDatos(CNXOutputStream& f) override { return EscribirEstado(f); }

    // Start: links the channel and registers the engine's own message classes.
    bool Inicializar(CCanalMensajes* canal, uint32_t ahora);
    CCanalMensajes* GetCanal() const { return m_pCanalSesion; }

    // Class table and dependencies.
    bool RegistrarClase(FabricaVTDA clase, bool soloLectura);
    void AnadirDependencia(FabricaVTDA a, FabricaVTDA b, bool ambas);
    bool ExisteDependencia(FabricaVTDA a, FabricaVTDA b) const;
    bool RegistrarClasesDatos();
    // Position of a class in the table, -1 when absent.
    int IndiceClase(FabricaVTDA clase) const;
    size_t NumClases() const { return m_aClases.size(); }
    const CEntradaClase& Clase(size_t i) const { return m_aClases[i]; }
    const std::vector<std::pair<FabricaVTDA, FabricaVTDA>>& Pares() const { return m_aPares; }

    // Users.
    void AnadirUsuario(uint32_t id);
    void QuitarUsuario(uint32_t id);
    CUsuarioBD* BuscarUsuario(uint32_t id);
    bool EsUsuario(uint32_t id) { return BuscarUsuario(id) != nullptr; }
    void PermitirServir(uint32_t id, bool valor);
    void PonerEsperando(uint32_t id, bool valor);
    std::vector<CUsuarioBD>& Usuarios() { return m_aUsuarios; }
    std::vector<uint32_t>& EsperaServidor() { return m_aEsperaServidor; }

    // Marks and lock queries.
    void MarcarEscritura(FabricaVTDA clase, uint32_t clave, uint32_t id);
    void MarcarLectura(FabricaVTDA clase, uint32_t clave, uint32_t id);
    void LiberarUsuario(uint32_t id);
    bool BloqueadoEscritura(FabricaVTDA clase, uint32_t clave) const;
    bool BloqueadoPorOtro(FabricaVTDA clase, uint32_t clave) const;
    bool BloqueadoPorUsuario(FabricaVTDA clase, uint32_t clave, uint32_t id) const;
    uint32_t UsuarioQueBloquea(FabricaVTDA clase, uint32_t clave) const;
    bool ClaseBloqueada(FabricaVTDA clase) const;
    bool UsuariosConClase(FabricaVTDA clase, std::vector<uint32_t>& ids, std::vector<uint32_t>& claves) const;
    bool EsClaseSoloLectura(FabricaVTDA clase) const;
    bool TieneGrupo(const std::vector<CClaveGrupo>& items) const;

    // Versions.
    uint32_t VersionServidor(FabricaVTDA clase, uint32_t clave) const;
    uint32_t VersionUsuario(uint32_t id, FabricaVTDA clase, uint32_t clave);
    void PonerVersionUsuario(uint32_t id, FabricaVTDA clase, uint32_t clave, uint32_t version);
    void PonerVersion(FabricaVTDA clase, uint32_t clave, uint32_t version, bool propagar, std::set<FabricaVTDA>& visitadas);
    void IncrementarVersion(FabricaVTDA clase, uint32_t clave, std::set<FabricaVTDA>& visitadas);
    void IncrementarVersionesClase(FabricaVTDA clase, std::set<FabricaVTDA>& visitadas);

    // Closures: every item reachable by depends-on edges, in discovery order.
    void Dependientes(FabricaVTDA clase, uint32_t clave, std::vector<CClaveGrupo>& resultado) const;
    void Componentes(FabricaVTDA clase, uint32_t clave, std::vector<CClaveGrupo>& resultado) const;

    // State record.
    bool EscribirEstado(CNXOutputStream& f);
    bool LeerEstado(CNXInputStream& f);
    bool AplicarEstado(CVTDABase* recibido, uint32_t ahora);

    void Log(const char* linea);
    const std::vector<std::string>& GetLog() const { return m_aLog; }
    const std::vector<std::string>& LineasLog() const { return m_aLog; }
    void BorrarLog() { m_aLog.clear(); }

    // ---- The pump, both halves.
    static constexpr uint32_t kSilencioPerdida = 60000;   // a client's link counts as lost after this silence
    static constexpr uint32_t kIntervaloPing = 30000;     // the server's ping passes
    static constexpr uint32_t kPausaRechazo = 4000;       // a client's pause after a refused request
    static constexpr uint32_t kPlazoIncompleto = 5000;    // an incomplete answer after a release
    static constexpr uint32_t kPasoEsperaCliente = 50;
    static constexpr uint32_t kPasoEsperaServidor = 100;
    static constexpr uint32_t kPlazoBloqueoForzado = 15000;  // the wait after holders were dropped

    void PonerReloj(const CRelojRed& reloj) { m_Reloj = reloj; }
    const CRelojRed& Reloj() const { return m_Reloj; }
    void PonerAnfitrion(CAnfitrionBD* anfitrion) { m_pAnfitrion = anfitrion; }
    CAnfitrionBD* Anfitrion() const { return m_pAnfitrion; }
    // One pump; a negative mode skips receiving. False without a channel.
    bool Procesar(int modo);

    // ---- Client half.
    bool PedirGrupoDatos(const CVTDADataGroup& grupo);
    bool EsperarEstadoBD();
    bool EsperarDatos();
    bool LiberarGruposDatos();
    bool EnviarAuth();
    bool ConexionViva();
    size_t NumPeticionesEnCola() const { return m_aColaPeticiones.size(); }

    // ---- Server half.
    bool ResolverDependencias();
    bool PedirBloqueo(const std::vector<CClaveGrupo>& items);
    // Waits for the holders of the requested items to let them go (`limite` ms, then drops them and
    // waits again); true when they went in time. A set `parar` ends either wait at once: false, and
    // nobody is dropped.
    bool BloquearClases(uint32_t limite, bool expulsar, const volatile std::sig_atomic_t* parar = nullptr);
    bool DesbloquearClases();
    bool BloqueoEnCurso() const { return m_bBloqueoEnCurso != 0; }
    // Drops a peer: its queued messages, its link and its database record.
    void Desconectar(uint32_t id);

    uint8_t m_bCliente = 0;
    uint8_t m_bServidor = 0;
    uint32_t m_nEstado = 0;
    uint32_t m_nPeticion = 0;
    uint32_t m_nUltimaActividad = 0;
    CUsuarioBD m_Servidor;
    uint8_t m_bBloqueoEnCurso = 0;
    uint8_t m_bAceptaPeticiones = 1;
    std::vector<uint32_t> m_aPeticionesPendientes;  // client: sent and not answered
    std::vector<CClaveGrupo> m_aRetenidos;          // client: requested since the last release
    uint8_t m_bEstadoRecibido = 0;
    uint8_t m_bDatosCambiados = 0;
    uint8_t m_bLiberando = 0;
    uint8_t m_bIncompleto = 0;

private:
    // Client.
    void EnviarCola();
    bool Esperar(bool datos);
    bool PedirFaltantes(const std::vector<CClaveGrupo>& deseados);
    bool EnviarGrupo(CVTDADataGroup& g, bool aviso);
    // Server.
    void PasePing(uint32_t ahora);
    void ServirPeticion(uint32_t de, CVTDADataGroupReq& req);
    void EnviarEstado(uint32_t id, uint32_t numero);
    void EnviarCambio(uint32_t id);
    bool TenedoresDependientes(uint32_t autor, const std::vector<CClaveGrupo>& items, std::vector<uint32_t>& ids) const;
    void TomarGrupoServidor();
    void Relacionados(const std::vector<CClaveGrupo>& items, std::vector<CClaveGrupo>& salida) const;
    bool Bloqueados(const std::vector<CClaveGrupo>& items, std::vector<std::pair<CClaveGrupo, uint32_t>>* quien) const;
    bool EnEspera(uint32_t id) const;
    void Cierre(FabricaVTDA clase, uint32_t clave, bool inverso, std::vector<CClaveGrupo>& resultado) const;
    static SVersionClave* BuscarVersion(std::vector<SVersionesClase>& tabla, FabricaVTDA clase, uint32_t clave, bool crear);

    CCanalMensajes* m_pCanalSesion = nullptr;
    std::vector<CUsuarioBD> m_aUsuarios;
    std::vector<CEntradaClase> m_aClases;
    std::vector<SVersionesClase> m_aVersiones;
    std::vector<std::pair<FabricaVTDA, FabricaVTDA>> m_aPares;
    // Each class's place in m_aClases and the pairs of m_aPares, for the lookups of registration
    // and of every group.
    std::unordered_map<FabricaVTDA, int> m_aIndiceClase;
    struct SHashPar {
        size_t operator()(const std::pair<FabricaVTDA, FabricaVTDA>& p) const
        {
            const size_t a = std::hash<FabricaVTDA>()(p.first), b = std::hash<FabricaVTDA>()(p.second);
            return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
        }
    };
    std::unordered_set<std::pair<FabricaVTDA, FabricaVTDA>, SHashPar> m_aParesVistos;
    std::vector<uint32_t> m_aEsperaServidor;
    std::vector<std::string> m_aLog;
    std::vector<CVTDADataGroupReq*> m_aColaPeticiones;  // client: built and not sent, owned
    CRelojRed m_Reloj;
    CAnfitrionBD* m_pAnfitrion = nullptr;
};
