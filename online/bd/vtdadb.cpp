// The database engine's bookkeeping: class table, dependency pairs, users and marks, lock queries, versions, closures and the state record.
#include "online/bd/vtdadb.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "online/bd/grupos.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "online/data/lectura.h"

namespace {

// Deleter for engine objects held in a smart pointer: they end through Destruir, so a plain delete
// is not used on them. PonerVersion relies on it to release its temporaries on each early return.
struct SDestruirBD {
    void operator()(CVTDABase* m) const
    {
        if (m)
            m->Destruir();
    }
};
using PtrVTDABD = std::unique_ptr<CVTDABase, SDestruirBD>;

// Width flags of a stamp or key in the state record: 1, 2 or 4 bytes.
int AnchoValorBD(uint32_t v)
{
    // The limits are inclusive: 255 still takes 1 byte, 256 takes 2, 65535 takes 2 and 65536 takes
    // 4.
    return v <= 0xFF ? 1 : (v <= 0xFFFF ? 2 : 4);
}

void EscribirValorBD(CNXOutputStream& f, uint32_t v)
{
    // The width itself is not written here. The caller has to put it in the lock's flag byte
    // first, or LeerEstado could not tell how many bytes to take.
    const int ancho = AnchoValorBD(v);
    if (ancho == 1)
        f.WriteByte(static_cast<uint8_t>(v));
    else if (ancho == 2)
        f.WriteWord(static_cast<uint16_t>(v));
    else
        f.WriteDWord(v);
}

// The lock of `clave` in a user's class entry made a write lock (1) or a read lock (0) of `sello`,
// the key's lock taken over where the entry holds one.
void PonerBloqueo(std::vector<CBloqueo>& bloqueos, uint32_t clave, uint32_t sello, uint8_t escritura)
{
    // An entry keeps one lock per key, so a new mark overwrites kind and stamp in place instead of
    // adding a second lock for the same key.
    for (CBloqueo& b : bloqueos)
        if (b.m_nClave == clave) {
            b.m_bEscritura = escritura;
            b.m_nSello = sello;
            return;
        }
    bloqueos.push_back({escritura, sello, clave});
}

}  // namespace

// ---- CEntradaClase

bool CEntradaClase::TieneEscritura(uint32_t clave) const
{
    // Key 0 works as a wildcard on both sides. With a write lock on key 7, asking for 7 or 0 gives
    // true and asking for 9 gives false; with a write lock on key 0, any key gives true.
    for (const CBloqueo& b : m_aBloqueos)
        if (b.m_bEscritura && (clave == 0 || b.m_nClave == clave || b.m_nClave == 0))
            return true;
    return false;
}

bool CEntradaClase::TieneLectura(uint32_t clave) const
{
    // Stricter than the write query: asking for key 0 is true only with a read lock on the whole
    // class, not with one on a single key. Write locks do not count as read locks here.
    for (const CBloqueo& b : m_aBloqueos)
        if (!b.m_bEscritura && (b.m_nClave == clave || b.m_nClave == 0))
            return true;
    return false;
}

void CEntradaClase::MarcarEscritura(uint32_t clave, uint32_t sello)
{
    // Nothing changes when a lock of this key or of the whole class already covers it, so the old
    // stamp stays. A read-only class never gets a write lock through this path.
    if (TieneEscritura(clave) || m_bSoloLectura)
        return;
    PonerBloqueo(m_aBloqueos, clave, sello, 1);
}

void CEntradaClase::MarcarLectura(uint32_t clave, uint32_t sello)
{
    // A read lock that already covers the key keeps its stamp. Otherwise PonerBloqueo sets one,
    // and a write lock held on exactly this key turns into a read lock.
    if (TieneLectura(clave))
        return;
    PonerBloqueo(m_aBloqueos, clave, sello, 0);
}

// ---- CUsuarioBD

CUsuarioBD::CUsuarioBD(const CUsuarioBD& o)
    : m_nId(o.m_nId), m_aClases(o.m_aClases), m_aVersiones(o.m_aVersiones), m_bServible(o.m_bServible),
      m_bEsperando(o.m_bEsperando), m_aEspera(o.m_aEspera), m_bVivo(o.m_bVivo), m_nSelloPing(o.m_nSelloPing)
{
}

CUsuarioBD& CUsuarioBD::operator=(const CUsuarioBD& o)
{
    // Without this test, assigning a record to itself would destroy its own pending group.
    if (this != &o) {
        // The pending group has one owner. The old one is destroyed and the source's is not taken
        // over, because two records pointing at the same group would both destroy it.
        if (m_pGrupoPendiente)
            m_pGrupoPendiente->Destruir();
        m_pGrupoPendiente = nullptr;
        m_nId = o.m_nId;
        m_aClases = o.m_aClases;
        m_aVersiones = o.m_aVersiones;
        m_bServible = o.m_bServible;
        m_bEsperando = o.m_bEsperando;
        m_aEspera = o.m_aEspera;
        m_bVivo = o.m_bVivo;
        m_nSelloPing = o.m_nSelloPing;
    }
    return *this;
}

CUsuarioBD::~CUsuarioBD()
{
    if (m_pGrupoPendiente)
        m_pGrupoPendiente->Destruir();
}

// Null when the class is not in this user's table. The pointer goes into m_aClases, so it does not
// outlive a RegistrarClase call, which appends to that vector.
CEntradaClase* CUsuarioBD::Entrada(FabricaVTDA clase)
{
    for (CEntradaClase& e : m_aClases)
        if (e.m_pClase == clase)
            return &e;
    return nullptr;
}

const CEntradaClase* CUsuarioBD::Entrada(FabricaVTDA clase) const
{
    for (const CEntradaClase& e : m_aClases)
        if (e.m_pClase == clase)
            return &e;
    return nullptr;
}

// ---- CVTDADB: start, class table and dependencies

CVTDADB::~CVTDADB()
{
    // Requests still queued belong to the engine. Those already sent were destroyed by EnviarCola,
    // which empties the queue before it sends.
    for (CVTDADataGroupReq* r : m_aColaPeticiones)
        r->Destruir();
}

bool CVTDADB::Inicializar(CCanalMensajes* canal, uint32_t ahora)
{
    m_nEstado = 0;
    // The server answers an accepted login with a state numbered 1, and Procesar applies a state
    // only when its number equals m_nPeticion. Starting at 1 lets the client take that first
    // state.
    m_nPeticion = 1;
    m_nUltimaActividad = ahora;
    m_pCanalSesion = canal;
    if (!canal)
        return false;
    canal->PonerBD(this);
    bool ok = true;
    // The call stands before `&& ok` so that each class is tried even after one has failed; the
    // other way round, the first failure would skip the rest.
    for (FabricaVTDA f : {FabricaDe<CVTDAPing>(), FabricaDe<CVTDAAuth>(), FabricaDe<CVTDADB>(),
                          FabricaDe<CVTDADataGroupReq>(), FabricaDe<CVTDADataGroup>(),
                          FabricaDe<CVTDAClientDataChanged>()})
        ok = canal->RegistrarClase(f) && ok;
    return ok;
}

int CVTDADB::IndiceClase(FabricaVTDA clase) const
{
    const auto it = m_aIndiceClase.find(clase);
    return it == m_aIndiceClase.end() ? -1 : it->second;
}

bool CVTDADB::RegistrarClase(FabricaVTDA clase, bool soloLectura)
{
    if (!m_pCanalSesion || !clase)
        return false;
    // The channel gets the class even if the table below already has it; its result is not looked
    // at. The return value tells only whether the table grew.
    m_pCanalSesion->RegistrarClase(clase);
    if (IndiceClase(clase) >= 0)
        return false;
    CEntradaClase e;
    e.m_pClase = clase;
    e.m_bSoloLectura = soloLectura ? 1 : 0;
    // Users already present get the new entry at the same position as the table. The state record
    // carries no class names, only positions, so these vectors must stay in the same order.
    for (CUsuarioBD& u : m_aUsuarios)
        u.m_aClases.push_back(e);
    // The map is filled before the push, while the size is still the index the new entry will
    // have.
    m_aIndiceClase.emplace(clase, static_cast<int>(m_aClases.size()));
    m_aClases.push_back(e);
    // The server's own entry is never read-only, since CEntradaClase::MarcarEscritura would
    // otherwise ignore its locks on such a class. The entry is changed only after the table has
    // taken its copy.
    e.m_bSoloLectura = 0;
    m_Servidor.m_aClases.push_back(e);
    return true;
}

bool CVTDADB::ExisteDependencia(FabricaVTDA a, FabricaVTDA b) const
{
    return m_aParesVistos.count({a, b}) != 0;
}

void CVTDADB::AnadirDependencia(FabricaVTDA a, FabricaVTDA b, bool ambas)
{
    // A pair has a direction: (a, b) and (b, a) are two entries. A class paired with itself and
    // repeated pairs are dropped. The set answers the duplicate question, while m_aPares keeps the
    // insertion order in which the closures walk.
    if (a != b && m_aParesVistos.insert({a, b}).second)
        m_aPares.emplace_back(a, b);
    if (ambas && a != b && m_aParesVistos.insert({b, a}).second)
        m_aPares.emplace_back(b, a);
}

bool CVTDADB::RegistrarClasesDatos()
{
    int n = 0;
    const SClaseTablaVTDA* tabla = TablaClasesDatosVTDA(n);
    for (int i = 0; i < n; ++i)
        RegistrarClase(tabla[i].m_pFabrica, tabla[i].m_bSoloLectura);
    // The same counter now takes the number of dependencies, so the class loop has to be finished
    // before this call.
    const SDependenciaVTDA* deps = DependenciasDatosVTDA(n);
    for (int i = 0; i < n; ++i)
        AnadirDependencia(deps[i].m_pA, deps[i].m_pB, deps[i].m_bAmbas);
    return true;
}

// ---- Users

void CVTDADB::AnadirUsuario(uint32_t id)
{
    // A second call for the same id leaves the record alone, with its locks, versions and wait
    // state.
    if (BuscarUsuario(id))
        return;
    CUsuarioBD u;
    u.m_nId = id;
    // The entries follow the order of the class table and start with no locks; only the class and
    // its read-only flag are taken over.
    for (const CEntradaClase& e : m_aClases)
        u.m_aClases.push_back({e.m_pClase, e.m_bSoloLectura, {}});
    m_aUsuarios.push_back(std::move(u));
}

void CVTDADB::QuitarUsuario(uint32_t id)
{
    auto it = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(), [&](const CUsuarioBD& u) { return u.m_nId == id; });
    if (it == m_aUsuarios.end())
        return;
    m_aUsuarios.erase(it);
    auto quitar = [id](std::vector<uint32_t>& v) { v.erase(std::remove(v.begin(), v.end(), id), v.end()); };
    // The id leaves each wait list, otherwise a waiting user or the server would go on waiting for
    // someone who can no longer release anything.
    for (CUsuarioBD& u : m_aUsuarios)
        if (u.m_bEsperando)
            quitar(u.m_aEspera);
    quitar(m_aEsperaServidor);
    // Whoever is no longer waited for may be served again. If user 3 waited for user 8 and 3
    // leaves, 8 is found in no list and becomes servable; if the server also waits for 8, it stays
    // blocked.
    for (CUsuarioBD& u : m_aUsuarios) {
        bool esperado = std::find(m_aEsperaServidor.begin(), m_aEsperaServidor.end(), u.m_nId) != m_aEsperaServidor.end();
        for (const CUsuarioBD& w : m_aUsuarios)
            if (w.m_bEsperando && std::find(w.m_aEspera.begin(), w.m_aEspera.end(), u.m_nId) != w.m_aEspera.end())
                esperado = true;
        if (!esperado)
            u.m_bServible = 1;
    }
}

CUsuarioBD* CVTDADB::BuscarUsuario(uint32_t id)
{
    // The pointer goes into m_aUsuarios. Adding or removing a user can move the records, so look
    // it up again after either.
    for (CUsuarioBD& u : m_aUsuarios)
        if (u.m_nId == id)
            return &u;
    return nullptr;
}

void CVTDADB::PermitirServir(uint32_t id, bool valor)
{
    if (CUsuarioBD* u = BuscarUsuario(id))
        u->m_bServible = valor ? 1 : 0;
}

void CVTDADB::PonerEsperando(uint32_t id, bool valor)
{
    if (CUsuarioBD* u = BuscarUsuario(id))
        u->m_bEsperando = valor ? 1 : 0;
}

// ---- Marks and lock queries

void CVTDADB::MarcarEscritura(FabricaVTDA clase, uint32_t clave, uint32_t id)
{
    // The lock is stamped with the current state number. An unknown user or class is passed over
    // in silence.
    if (CUsuarioBD* u = BuscarUsuario(id))
        if (CEntradaClase* e = u->Entrada(clase))
            e->MarcarEscritura(clave, m_nEstado);
}

void CVTDADB::MarcarLectura(FabricaVTDA clase, uint32_t clave, uint32_t id)
{
    if (CUsuarioBD* u = BuscarUsuario(id))
        if (CEntradaClase* e = u->Entrada(clase))
            e->MarcarLectura(clave, m_nEstado);
}

void CVTDADB::LiberarUsuario(uint32_t id)
{
    // Read and write locks go in all classes, but the empty entries remain, as their positions
    // matter to the state record.
    if (CUsuarioBD* u = BuscarUsuario(id))
        for (CEntradaClase& e : u->m_aClases)
            e.m_aBloqueos.clear();
}

bool CVTDADB::BloqueadoEscritura(FabricaVTDA clase, uint32_t clave) const
{
    // Id 0 stands for no holder. The server's own locks live in m_Servidor, outside the user list,
    // and are not seen here.
    return UsuarioQueBloquea(clase, clave) != 0;
}

bool CVTDADB::BloqueadoPorOtro(FabricaVTDA clase, uint32_t clave) const
{
    // Looks for read locks, in the records of all users. No id is passed in, so the asker's own
    // read lock counts too.
    for (const CUsuarioBD& u : m_aUsuarios)
        if (const CEntradaClase* e = u.Entrada(clase))
            if (e->TieneLectura(clave))
                return true;
    return false;
}

bool CVTDADB::BloqueadoPorUsuario(FabricaVTDA clase, uint32_t clave, uint32_t id) const
{
    for (const CUsuarioBD& u : m_aUsuarios)
        if (u.m_nId == id) {
            const CEntradaClase* e = u.Entrada(clase);
            return e && e->TieneEscritura(clave);
        }
    return false;
}

uint32_t CVTDADB::UsuarioQueBloquea(FabricaVTDA clase, uint32_t clave) const
{
    // Gives the first holder in user order. Key 0 finds a holder of any write lock in the class,
    // and a lock on the whole class is found for any key.
    for (const CUsuarioBD& u : m_aUsuarios)
        if (const CEntradaClase* e = u.Entrada(clase))
            if (e->TieneEscritura(clave))
                return u.m_nId;
    return 0;
}

bool CVTDADB::ClaseBloqueada(FabricaVTDA clase) const
{
    for (const CUsuarioBD& u : m_aUsuarios)
        if (const CEntradaClase* e = u.Entrada(clase))
            if (e->TieneEscritura(0))
                return true;
    return false;
}

bool CVTDADB::UsuariosConClase(FabricaVTDA clase, std::vector<uint32_t>& ids, std::vector<uint32_t>& claves) const
{
    // The two lists run in parallel with one entry per write lock, so a user holding three keys
    // appears three times. Entries are appended and earlier content stays.
    bool alguno = false;
    for (const CUsuarioBD& u : m_aUsuarios)
        if (const CEntradaClase* e = u.Entrada(clase))
            for (const CBloqueo& b : e->m_aBloqueos)
                if (b.m_bEscritura) {
                    ids.push_back(u.m_nId);
                    claves.push_back(b.m_nClave);
                    alguno = true;
                }
    return alguno;
}

bool CVTDADB::EsClaseSoloLectura(FabricaVTDA clase) const
{
    const int i = IndiceClase(clase);
    return i >= 0 && m_aClases[static_cast<size_t>(i)].m_bSoloLectura;
}

bool CVTDADB::TieneGrupo(const std::vector<CClaveGrupo>& items) const
{
    // Without a record nothing is held, even for an empty list; with one, an empty list gives
    // true.
    if (m_aUsuarios.empty())
        return false;
    const CUsuarioBD& u = m_aUsuarios.front();  // a client's own record
    for (const CClaveGrupo& it : items) {
        const CEntradaClase* e = u.Entrada(it.m_pClase);
        if (!e || !(it.m_bEscritura ? e->TieneEscritura(it.m_nClave) : e->TieneLectura(it.m_nClave)))
            return false;
    }
    return true;
}

// ---- Versions

SVersionClave* CVTDADB::BuscarVersion(std::vector<SVersionesClase>& tabla, FabricaVTDA clase, uint32_t clave, bool crear)
{
    for (SVersionesClase& c : tabla)
        if (c.m_pClase == clase) {
            for (SVersionClave& v : c.m_aClaves)
                if (v.m_nClave == clave)
                    return &v;
            if (!crear)
                return nullptr;
            // A new key starts at version 0, the same value the readers report for a missing one.
            // The returned pointer lasts only until the next creation, which may move the vector.
            c.m_aClaves.push_back({0, clave});
            return &c.m_aClaves.back();
        }
    if (!crear)
        return nullptr;
    tabla.push_back({clase, {{0, clave}}});
    return &tabla.back().m_aClaves.back();
}

uint32_t CVTDADB::VersionServidor(FabricaVTDA clase, uint32_t clave) const
{
    // The cast is harmless to the const promise because `crear` is false, so the search cannot add
    // a row.
    SVersionClave* v = BuscarVersion(const_cast<std::vector<SVersionesClase>&>(m_aVersiones), clase, clave, false);
    return v ? v->m_nVersion : 0;
}

uint32_t CVTDADB::VersionUsuario(uint32_t id, FabricaVTDA clase, uint32_t clave)
{
    CUsuarioBD* u = BuscarUsuario(id);
    if (!u)
        return 0;
    SVersionClave* v = BuscarVersion(u->m_aVersiones, clase, clave, false);
    return v ? v->m_nVersion : 0;
}

void CVTDADB::PonerVersionUsuario(uint32_t id, FabricaVTDA clase, uint32_t clave, uint32_t version)
{
    if (CUsuarioBD* u = BuscarUsuario(id))
        BuscarVersion(u->m_aVersiones, clase, clave, true)->m_nVersion = version;
}

void CVTDADB::PonerVersion(FabricaVTDA clase, uint32_t clave, uint32_t version, bool propagar,
                           std::set<FabricaVTDA>& visitadas)
{
    BuscarVersion(m_aVersiones, clase, clave, true)->m_nVersion = version;
    if (!propagar || !m_pCanalSesion)
        return;
    // Marked before going further, so that a cycle of pairs ends when it comes back to this class.
    visitadas.insert(clase);
    PtrVTDABD t(clase(false));
    PtrVTDABD inst(m_pCanalSesion->BuscarClase(0, t->GetNombre(), kVTDADatos));
    if (!inst)
        return;
    inst->SetClave(clave);
    const auto pares = m_aPares;  // the recursion below reads the same pairs
    for (const auto& [a, c] : pares) {
        // Versions spread from the second class of a pair to the first: with the pair (a, c), a
        // change in c reaches a.
        if (c != clase || visitadas.count(a))
            continue;
        // A change to the whole class has no single related key to ask for, so the existing
        // versions of the other class all go up.
        if (clave == 0) {
            IncrementarVersionesClase(a, visitadas);
            continue;
        }
        uint32_t k2 = 0;
        if (!inst->ClaveRelacionada(a, clave, k2))
            continue;
        // A known related key is given this same version number, not its own plus one. A related
        // key of 0 means the whole class.
        if (k2 != 0)
            PonerVersion(a, k2, version, true, visitadas);
        else
            IncrementarVersionesClase(a, visitadas);
    }
}

void CVTDADB::IncrementarVersion(FabricaVTDA clase, uint32_t clave, std::set<FabricaVTDA>& visitadas)
{
    visitadas.insert(clase);
    PonerVersion(clase, clave, VersionServidor(clase, clave) + 1, true, visitadas);
}

void CVTDADB::IncrementarVersionesClase(FabricaVTDA clase, std::set<FabricaVTDA>& visitadas)
{
    visitadas.insert(clase);
    // Only keys that already have a row go up; a key without one still reads as 0. ServirPeticion
    // creates the row when it records an item, so later increments reach it.
    for (SVersionesClase& c : m_aVersiones)
        if (c.m_pClase == clase)
            for (SVersionClave& v : c.m_aClaves)
                ++v.m_nVersion;
    for (const auto& [a, c] : m_aPares)
        if (c == clase && !visitadas.count(a))
            IncrementarVersionesClase(a, visitadas);
}

// ---- Closures

void CVTDADB::Cierre(FabricaVTDA clase, uint32_t clave, bool inverso, std::vector<CClaveGrupo>& resultado) const
{
    // The list is both the work queue and the result: items found are appended and later visited
    // in turn, giving breadth-first order.
    std::vector<CClaveGrupo> lista = {{clase, clave, 0}};
    for (size_t i = 0; i < lista.size(); ++i) {
        // A copy, since the push_back below can move the list while this item is still in use.
        const CClaveGrupo x = lista[i];
        CVTDABase* inst = m_pCanalSesion ? m_pCanalSesion->Instancia(x.m_pClase, true) : nullptr;
        if (!inst)
            continue;  // a class not registered in the channel adds nothing
        for (const auto& [a, b] : m_aPares) {
            // With the pairs (A, B) and (B, C), the forward walk from A finds B and then C; the
            // inverse walk from C finds B and then A.
            if ((inverso ? a : b) != x.m_pClase)
                continue;
            const FabricaVTDA otra = inverso ? b : a;
            inst->SetClave(x.m_nClave);
            uint32_t nueva = 0;
            // Key 0 skips the question and leads to key 0 of the other class, so a whole class
            // pulls in whole classes.
            if (x.m_nClave != 0) {
                const bool hay = inverso ? inst->ClaveRelacionadaInversa(otra, x.m_nClave, nueva)
                                         : inst->ClaveRelacionada(otra, x.m_nClave, nueva);
                if (!hay)
                    continue;
            }
            const CClaveGrupo item{otra, nueva, 0};
            // The duplicate test also ends cycles. The start item is in the list, so it is not
            // found again as a new one.
            if (std::find(lista.begin(), lista.end(), item) == lista.end())
                lista.push_back(item);
        }
    }
    // The start item is removed and the rest appended, so callers that want it included put it in
    // `resultado` beforehand.
    lista.erase(lista.begin());
    resultado.insert(resultado.end(), lista.begin(), lista.end());
}

void CVTDADB::Dependientes(FabricaVTDA clase, uint32_t clave, std::vector<CClaveGrupo>& resultado) const
{
    Cierre(clase, clave, false, resultado);
}

void CVTDADB::Componentes(FabricaVTDA clase, uint32_t clave, std::vector<CClaveGrupo>& resultado) const
{
    Cierre(clase, clave, true, resultado);
}

// ---- State record

bool CVTDADB::EscribirEstado(CNXOutputStream& f)
{
    f.WriteDWord(m_nEstado);
    CVTDADB* bd = m_pBD ? m_pBD : this;
    // Only the record of the peer being written to goes out, so a client learns its own locks and
    // not those of others.
    CUsuarioBD* u = bd->BuscarUsuario(m_nIdPeer);
    f.WriteByte(u ? 1 : 0);
    if (!u)
        return true;
    for (const CEntradaClase& e : u->m_aClases) {
        f.WriteDWord(static_cast<uint32_t>(e.m_aBloqueos.size()));
        for (const CBloqueo& b : e.m_aBloqueos) {
            // Example: a write lock with stamp 300 and key 7 gives 0x01 | 0x40 | 0x20 = 0x61, then
            // two bytes for 300 and one for 7. Neither width bit set means four bytes.
            uint8_t banderas = b.m_bEscritura ? 1 : 0;
            const int as = AnchoValorBD(b.m_nSello);
            const int ac = AnchoValorBD(b.m_nClave);
            banderas |= as == 1 ? 0x80 : (as == 2 ? 0x40 : 0);
            banderas |= ac == 1 ? 0x20 : (ac == 2 ? 0x10 : 0);
            f.WriteByte(banderas);
            EscribirValorBD(f, b.m_nSello);
            EscribirValorBD(f, b.m_nClave);
        }
    }
    return true;
}

bool CVTDADB::LeerEstado(CNXInputStream& f)
{
    // The class table comes from the engine in use here, not from the object being read. Both ends
    // must have registered the same classes in the same order.
    const CVTDADB* local = m_pBD ? m_pBD : this;
    const size_t clases = local->m_aClases.size();
    uint32_t estado = 0;
    uint8_t n = 0;
    if (f.Read(estado) != 4 || f.Read(n) != 1)
        return false;
    // At most one record (the destination's), each with one count per class of the table.
    if (n > 1 || static_cast<int64_t>(n) * static_cast<int64_t>(clases) * 4 > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    std::vector<CUsuarioBD> usuarios(n);
    for (CUsuarioBD& u : usuarios) {
        u.m_nId = m_pCanal ? m_pCanal->GetIdPropio() : 0;
        for (const CEntradaClase& e : local->m_aClases) {
            CEntradaClase copia{e.m_pClase, e.m_bSoloLectura, {}};
            uint32_t m = 0;
            // A lock takes at least 3 bytes: the flags, a one-byte stamp and a one-byte key.
            if (!LeerCuentaVTDA(f, m, 3))
                return false;
            copia.m_aBloqueos.resize(m);
            for (CBloqueo& b : copia.m_aBloqueos) {
                const uint8_t banderas = f.ReadByte();
                b.m_bEscritura = (banderas & 0x0F) ? 1 : 0;
                b.m_nSello = (banderas & 0x80) ? f.ReadByte() : ((banderas & 0x40) ? f.ReadWord() : f.ReadDWord());
                b.m_nClave = (banderas & 0x20) ? f.ReadByte() : ((banderas & 0x10) ? f.ReadWord() : f.ReadDWord());
            }
            if (f.HasError())
                return false;
            u.m_aClases.push_back(std::move(copia));
        }
    }
    // Members change only after the whole record has been read, so a failed read leaves the
    // earlier state in place.
    m_nEstado = estado;
    m_aUsuarios = std::move(usuarios);
    return true;
}

bool CVTDADB::AplicarEstado(CVTDABase* recibido, uint32_t ahora)
{
    if (!recibido || recibido->GetNombre() != GetNombre())
        return false;
    const CVTDADB* r = static_cast<const CVTDADB*>(recibido);
    // The first record to arrive starts the silence count now. ConexionViva measures silence only
    // when there is a user record.
    if (m_aUsuarios.empty() && !r->m_aUsuarios.empty())
        m_nUltimaActividad = ahora;
    m_aUsuarios = r->m_aUsuarios;
    m_nEstado = r->m_nEstado;
    return true;
}

void CVTDADB::Log(const char* linea)
{
    // At the limit the oldest line goes, so the log holds the latest 4096 lines. A null line is
    // stored as an empty one.
    if (m_aLog.size() >= kMaxLineasLog)
        m_aLog.erase(m_aLog.begin());
    std::string l(linea ? linea : "");
    if (l.size() > 255)
        l.resize(255);
    m_aLog.push_back(l);
}
