// The data-group request and the data group: their items, request number and bodies.
#pragma once
#include <cstdint>
#include <vector>

#include "online/bd/vtdadb.h"
#include "online/data/base.h"

// Index of a class that is not in the class table.
inline constexpr uint8_t kIndiceClaseAusente = 255;

// What a request and a group share: the items and the request number.
class CGrupoDatosBase : public CVTDASinClave {
public:
    using CVTDASinClave::CVTDASinClave;
    void AnadirItem(FabricaVTDA clase, uint32_t clave, bool escritura)
    {
        m_aItems.push_back({clase, clave, static_cast<uint8_t>(escritura ? 1 : 0)});
    }
    std::vector<CClaveGrupo> m_aItems;
    uint32_t m_nPeticion = 0;

protected:
    // The request body: items as class index, key and for-writing, then the request number.
    bool EscribirPeticion(CNXOutputStream& f) const;
    bool LeerPeticion(CNXInputStream& f);
};

class CVTDADataGroupReq : public CVTDAClase<CVTDADataGroupReq, CGrupoDatosBase> {
public:
    static constexpr char kNombreClase[] = "CVTDADataGroupReq";
    CVTDADataGroupReq() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream& f) override { return LeerPeticion(f); }
    bool EscribirDatos(CNXOutputStream& f) override { return EscribirPeticion(f); }
};

class CVTDADataGroup : public CVTDAClase<CVTDADataGroup, CGrupoDatosBase> {
public:
    // Read on the host, a client's write-back whose bodies read whole is taken even when one of
    // them was refused (an action the host would not carry out, a body of another key): the write
    // must still end, with its answer to the sender and its locks released. `m_bCuerposRechazados`
    // says so; the refused bodies changed nothing.
    KLB_CLASE_VTDA(CVTDADataGroup, 6);
    uint8_t m_bRechazado = 0;
    uint8_t m_bAviso = 0;
    uint8_t m_bCuerposRechazados = 0;
};
