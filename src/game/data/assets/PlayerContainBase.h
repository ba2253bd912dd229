#pragma once

#include "game/Engine.h"

namespace liftora {

enum class TypeObjectInBody { Hair, Trousers, Glove, Hat, Shoes, HeadBand, HeadPhone, Kneeband, Watch };

struct ObjectAndId {
    int id = 0;
    Ref<Object> objectInBody;
};

/// The variants of one slot of a body.
struct ObjectsInBody {
    TypeObjectInBody type = TypeObjectInBody::Hair;
    std::vector<ObjectAndId> lsObject;
};

struct BodyPlayer {
    std::vector<Ref<Object>> lsBody_Object;
    std::vector<Sprite> lsSkinBody_Texture;

    void Init() { }
};

/// The base of a character that is described by its body parts.
class PlayerContainBase : public Component {
public:
    int idCharector = 0;
    std::vector<ObjectsInBody> lsObjectsInBody;
    BodyPlayer bodyPlayer;
    int maxHealth = 0;
    int powerPoint = 0;
    int criticalRate = 0;

    virtual void SetUpData() = 0;
    virtual void SetUpBody() = 0;
};

/// Marks an object as a holder of data.
class DataContain : public Component { };

} // namespace liftora
