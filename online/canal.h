// CCanalMensajes: online data objects over a network provider as category, class name and body; the class registry, the pending queue and the system message classes.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "online/data/base.h"
#include "platform/lienzo/net.h"

class CCanalMensajes {
public:
    // Messages waiting for a receiver that asks for them; beyond this a host drops the peer with the
    // most of them waiting, a client the new one.
    static constexpr size_t kMaxPendientes = 4096;
    // A host's peer with this many messages waiting is flooding it, and is dropped.
    static constexpr size_t kMaxPendientesRemitente = 256;
    // The same by the bytes the messages came in: a host's peer whose messages waiting would take
    // more than this is dropped (one message alone always waits: the provider bounds its size), and
    // with the host's queue over the bytes in all the peer with the most bytes waiting goes. A count
    // alone let a peer have hundreds of messages of megabytes each held (a data group request of
    // many items is larger in memory than on the wire). Two of the largest messages a client of the
    // online game sends fit a peer's share.
    static constexpr size_t kMaxBytesPendientesRemitente = 8u << 20;
    static constexpr size_t kMaxBytesPendientes = 64u << 20;
    // The longest class name taken from a message.
    static constexpr uint16_t kMaxNombreClase = 255;
    // The unknown classes a client names in its log, one line each; the rest are skipped unsaid.
    static constexpr size_t kMaxClasesSaltadas = 32;

    explicit CCanalMensajes(CNet* red);
    ~CCanalMensajes();
    CCanalMensajes(const CCanalMensajes&) = delete;
    CCanalMensajes& operator=(const CCanalMensajes&) = delete;

    void PonerBD(CVTDADB* bd) { m_pBD = bd; }
    CVTDADB* GetBD() const { return m_pBD; }
    CNet* GetRed() const { return m_pRed; }
    // A sender as the log's lines name it: its player number and, where the provider knows them,
    // its address and port ("7 (127.0.0.1:40122)"), as the provider's own lines about a link do.
    std::string TextoRemitente(uint32_t id) const;

    bool RegistrarClase(FabricaVTDA fabrica);
    // Marks a registered class as one that only the host sends (its answers, its lists, its
    // screens' data): a host that gets one from a peer drops the peer before its body is read, as
    // for any message no peer sends, so that a peer cannot make the host build the objects that
    // such a body describes (a list of thousands of lines, each far larger in memory than its few
    // bytes on the wire). False for a class not registered.
    bool SoloDelHost(FabricaVTDA fabrica);
    // A new object of the first registered class with that category (0 any),
    // name (null: a class without a name) and kind; null when none.
    CVTDABase* BuscarClase(uint32_t categoria, const char* nombre, int32_t tipo) const;
    CVTDABase* Instancia(FabricaVTDA fabrica, bool argumento) const;
    bool Enviar(CVTDABase* mensaje, const uint32_t* destino);
    // To the server of the network the channel runs on.
    bool EnviarAlServidor(CVTDABase* mensaje)
    {
        const uint32_t servidor = GetIdServidor();
        return Enviar(mensaje, &servidor);
    }
    // The first message that matches; the caller owns it. Null when none.
    CVTDABase* Recibir(uint32_t& remitente, uint32_t mascara, const char* nombre, uint32_t clave);
    bool Vacio();
    bool Expulsar(const uint32_t* id);
    uint32_t GetIdPropio() const { return m_pRed ? m_pRed->GetIdPropio() : 0; }
    uint32_t GetIdServidor() const { return m_pRed ? m_pRed->GetIdServidor() : 0; }

    size_t NumRegistradas() const { return m_aRegistro.size(); }
    FabricaVTDA Registrada(size_t i) const { return i < m_aRegistro.size() ? m_aRegistro[i] : nullptr; }
    size_t NumPendientes() const { return m_aPendientes.size(); }
    // The bytes the messages waiting came in: all of them, and a sender's.
    size_t BytesPendientes() const { return m_nBytesPendientes; }
    size_t BytesPendientesDe(uint32_t remitente) const;
    uint32_t BytesEnviados() const { return m_nEnviados; }
    uint32_t BytesRecibidos() const { return m_nRecibidos; }
    // The messages of a class this program does not know that a client let go by.
    uint32_t MensajesSaltados() const { return m_nSaltados; }

    // Whether a category mask accepts a category.
    static bool MascaraAcepta(uint32_t mascara, uint32_t categoria)
    {
        return mascara == 0 || (mascara & categoria) != 0;
    }

private:
    bool Coincide(const CVTDABase& m, uint32_t mascara, const char* nombre, uint32_t clave) const;
    void SoltarRemitente(uint32_t remitente);
    // A host drops a sender and what it has waiting; what it still sends is not taken.
    void EcharRemitente(uint32_t remitente);
    void QuitarPendiente(size_t i);
    void SaltarClaseDesconocida(const std::string& nombre, uint32_t de);

    CNet* m_pRed;
    CVTDADB* m_pBD = nullptr;
    std::vector<FabricaVTDA> m_aRegistro;
    // What each registered class's objects answer (category, name, kind), taken once at its
    // registration, so that finding a class makes no object of the others.
    struct SClaseCanal {
        uint32_t m_nCategoria;
        const char* m_pszNombre;
        int32_t m_nTipo;
        bool m_bSoloDelHost = false;
    };
    // The place of the first registered class with that category (0 any), name and kind; -1 none.
    int IndiceClase(uint32_t categoria, const char* nombre, int32_t tipo) const;
    std::vector<SClaseCanal> m_aClases;
    // The registered classes of each name, in the order registered (those without a name apart),
    // and each maker's place: a message's class is found without going through every class.
    std::unordered_map<std::string_view, std::vector<size_t>> m_aPorNombre;
    std::vector<size_t> m_aSinNombre;
    std::unordered_map<FabricaVTDA, size_t> m_aPorFabrica;
    const std::vector<size_t>* ClasesDeNombre(const char* nombre) const;
    struct SPendiente {
        uint32_t m_nRemitente;
        CVTDABase* m_pMensaje;
        size_t m_nBytes;  // as it came
    };
    std::deque<SPendiente> m_aPendientes;
    // Each sender's messages waiting and their bytes.
    struct SCuentaRemitente {
        size_t m_nMensajes = 0;
        size_t m_nBytes = 0;
    };
    std::unordered_map<uint32_t, SCuentaRemitente> m_aPorRemitente;
    size_t m_nBytesPendientes = 0;
    std::vector<uint32_t> m_aEchados;  // dropped for flooding: what they still sent is not taken
    uint32_t m_nEnviados = 0;
    uint32_t m_nRecibidos = 0;
    uint32_t m_nSaltados = 0;
    std::vector<std::string> m_aClasesSaltadas;  // those already said
    bool m_bMasSaltadasDicho = false;             // the bound's line written
};

bool MismaClase(const CVTDABase* a, const CVTDABase* b);

// A received message owned until the end of its scope.
struct SDestruirMensaje {
    void operator()(CVTDABase* m) const
    {
        if (m)
            m->Destruir();
    }
};
template <class T>
using PtrMensaje = std::unique_ptr<T, SDestruirMensaje>;

// The oldest message of class T from any sender (null when none); one whose class check fails is released.
template <class T>
PtrMensaje<T> RecibirMensaje(CCanalMensajes* canal, uint32_t& de)
{
    CVTDABase* m = canal->Recibir(de, 0, T::kNombreClase, 0);
    if (m && !MismaClase(m, PtrMensaje<T>(static_cast<T*>(T::Crear(false))).get())) {
        m->Destruir();
        m = nullptr;
    }
    return PtrMensaje<T>(static_cast<T*>(m));
}

// The server tells a client that data it holds has changed.
class CVTDAClientDataChanged : public CVTDAClase<CVTDAClientDataChanged, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAClientDataChanged";
    CVTDAClientDataChanged() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream& f) override { return f.Read(m_nValor) == 4; }
    bool EscribirDatos(CNXOutputStream& f) override { return f.WriteDWord(m_nValor) == 4; }
    uint32_t m_nValor = 0;
};

// A ping and its answer; the value is the key.
class CVTDAPing : public CVTDAClase<CVTDAPing, CVTDAConClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPing";
    CVTDAPing() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream& f) override { return f.Read(m_nClave) == 4; }
    bool EscribirDatos(CNXOutputStream& f) override { return f.WriteDWord(m_nClave) == 4; }
};

// A client's authentication: the program value, which the server compares with its own.
class CVTDAAuth : public CVTDAClase<CVTDAAuth, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAAuth";
    // The built-in program value; the settings may replace it (the same on client and server).
    static constexpr uint32_t kValorPorDefecto = 0x4B4C4201u;
    static void PonerValorPrograma(uint32_t valor);
    static uint32_t ValorPrograma();

    CVTDAAuth() : CVTDAClase(1), m_nValor(ValorPrograma()) {}
    bool LeerDatos(CNXInputStream& f) override { return f.Read(m_nValor) == 4; }
    bool EscribirDatos(CNXOutputStream& f) override { return f.WriteDWord(m_nValor) == 4; }
    uint32_t m_nValor;
};

// The provider's notice that a player joined (kind 2) or left (kind 3); filled
// from the provider's last sender, never sent.
template <class T, int32_t kTipo>
class CVTDAAvisoJugador : public CVTDAClase<T, CVTDASinClave> {
public:
    CVTDAAvisoJugador() : CVTDAClase<T, CVTDASinClave>(1) {}
    int32_t GetTipoMensaje() const override { return kTipo; }
    bool Leer(CNXNetFileWrite& f) override;
    bool LeerDatos(CNXInputStream&) override { return false; }
    bool EscribirDatos(CNXOutputStream&) override { return false; }
    char m_szNombre[256] = {};
    uint32_t m_nId = 0;
};

class CVTDANewPlayer : public CVTDAAvisoJugador<CVTDANewPlayer, kVTDAJugadorEntra> {
public:
    static constexpr char kNombreClase[] = "CVTDANewPlayer";
};

class CVTDAKillPlayer : public CVTDAAvisoJugador<CVTDAKillPlayer, kVTDAJugadorSale> {
public:
    static constexpr char kNombreClase[] = "CVTDAKillPlayer";
};
