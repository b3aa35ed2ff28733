/*
 * Keeps a Bullet world matched to the scene's colliders and rigid bodies, steps it and carries the
 * results back. Adding only registers an entry; Sync later builds and places what Bullet needs, in
 * a fixed order: body settings, changed colliders, dirty bodies with their poses, then the poses
 * of parts. Step runs Sync, advances Bullet, writes dynamic poses to the transforms and reports
 * triggers last. Entries live behind unique_ptr, so the raw pointers to them in the lookups, in
 * body parts and in Bullet's user pointers survive reordering of the vectors.
 */
#include <algorithm>
#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBullet.h"

namespace {

// Bullet takes a mass of 0 as immovable, so a dynamic body must stay above it.
constexpr float kMinMass = 1e-4f;
// Group and mask are the same for every object, which leaves the choice of pairs to PairFilter.
constexpr int kFilterGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kFilterMask = btBroadphaseProxy::AllFilter;

// What the pair filter needs to know about one Bullet object.
struct PairRole {
    int32_t layer = 0;
    bool isTrigger = false;
    // Also set for a trigger that belongs to a body though it has a Bullet object of its own; null
    // when there is no body.
    const PhysicsBodyEntry* body = nullptr;
    // True only for the Bullet object of a dynamic body; a trigger attached to one is itself a
    // static object.
    bool isDynamic = false;
};

// The user index tells which entry type the user pointer holds, so both have to be set before an
// object enters the world. A body answers with its applied settings and the layer of its own
// object, not those of its parts.
PairRole RoleOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body)) {
        const auto* body = static_cast<const PhysicsBodyEntry*>(object->getUserPointer());
        return {body->applied.layer, false, body, !body->applied.isKinematic};
    }
    const auto* entry = static_cast<const PhysicsColliderEntry*>(object->getUserPointer());
    return {entry->config.layer, entry->config.isTrigger, entry->body, false};
}

// Decides which pairs Bullet looks at: the layer matrix, no pairs within one body, triggers only with a
// body on at least one side, solid contacts only with a dynamic body on at least one side.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PairRole a = RoleOf(proxy0);
        const PairRole b = RoleOf(proxy1);
        // The null check matters: two colliders without a body would otherwise count as parts of
        // the same one.
        if (a.body && a.body == b.body)
            return false;
        if (!Physics::LayersCollide(a.layer, b.layer))
            return false;
        if (a.isTrigger || b.isTrigger)
            return a.body || b.body;
        // Leaves out kinematic against static and kinematic against kinematic, where neither side
        // can be pushed.
        return a.isDynamic || b.isDynamic;
    }
};

int32_t ValidLayer(int32_t layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount ? layer : 0;
}

// A transform's world pose with a unit rotation; false when it is not finite.
bool ReadPose(const Transform& transform, glm::vec3& position, glm::quat& rotation) {
    // On failure `position` has already been written while `rotation` keeps its old value.
    position = transform.position();
    const glm::quat raw = transform.rotation();
    const float length = glm::length(raw);
    if (!PhysicsGeometry::IsFinite(position) || !std::isfinite(length) || length <= 0.0f)
        return false;
    rotation = raw / length;
    return true;
}

// Takes the transform's pose into `synced` when it has changed since it was last read: false when the
// transform has not moved (nor changed its version to the same pose), or its pose cannot be used.
bool ReadMovedPose(const Transform& transform, SyncedPose& synced) {
    // The version is a cheap first test; the pose itself is read only after it has moved on.
    if (transform.poseVersion() == synced.version)
        return false;
    glm::vec3 position;
    glm::quat rotation;
    if (!ReadPose(transform, position, rotation))
        return false;
    // Stored only once the pose proved usable, so a transform with a bad pose is tried again on
    // the next call.
    synced.version = transform.poseVersion();
    if (position == synced.position && rotation == synced.rotation)
        return false;
    synced.position = position;
    synced.rotation = rotation;
    return true;
}

// The collider's fields as they are now. The scale is read again only when the transform's pose version
// moved on: otherwise it is still the one in entry.config.
PhysicsColliderConfig ReadConfig(PhysicsColliderEntry& entry) {
    const Collider& collider = *entry.collider;
    const Transform& transform = collider.transform();
    glm::vec3 scale = entry.config.scale;
    // The version for the scale is separate from the one in `synced`, which the pose readers
    // advance on their own. The caller has to store the returned scale in entry.config, or the
    // next call would hand out the old one.
    if (transform.poseVersion() != entry.scaleVersion) {
        scale = transform.lossyScale();
        entry.scaleVersion = transform.poseVersion();
    }
    return {.shape = collider.shape(),
            .scale = scale,
            .layer = ValidLayer(collider.gameObject->layer()),
            .isTrigger = collider.isTrigger()};
}

// Reads three neighbouring bits starting at `firstFlagBit`, one per axis, and gives 0 for a frozen
// axis. With only bits 1 and 4 set, a start of 0 and a start of 3 both give (1, 0, 1).
btVector3 FreeAxes(const Rigidbody::Constraints constraints, int firstFlagBit) {
    btVector3 factors(1, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        const bool frozen = (static_cast<uint32_t>(constraints) >> (firstFlagBit + axis)) & 1u;
        factors[axis] = frozen ? 0.0f : 1.0f;
    }
    return factors;
}

// Removes and destroys an entry in constant time by moving the last one into its slot: taking slot
// 1 from [A, B, C] leaves [A, C] with C at slot 1. Order is not kept, so a slot says nothing about
// when an entry was added. Removing the last entry swaps it with itself.
template <class Entry>
void SwapRemove(std::vector<std::unique_ptr<Entry>>& entries, size_t slot) {
    std::swap(entries[slot], entries.back());
    entries[slot]->slot = slot;
    entries.pop_back();
}

}  // namespace

PhysicsWorld::Impl::Impl() : pairFilter_(std::make_unique<PairFilter>()) {
    world_.getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // The world pulls nothing; ApplyBodySettings gives each body its own gravity.
    world_.setGravity(btVector3(0, 0, 0));
    // Starting at the current version spares the first sync from adding everything again.
    appliedLayerVersion_ = Physics::layerCollisionVersion();
}

// Bullet holds raw pointers to these objects, so they leave its world before their owners are
// destroyed.
PhysicsWorld::Impl::~Impl() {
    for (auto& entry : colliders_) {
        if (entry->object)
            world_.removeStaticObject(*entry->object);
    }
    for (auto& body : bodies_) {
        if (body->body && body->body->getBroadphaseHandle())
            world_.removeRigidBody(body->body.get());
    }
}

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    if (colliderLookup_.contains(&collider))
        return;
    auto entry = std::make_unique<PhysicsColliderEntry>();
    entry->collider = &collider;
    // A collider that leaves and comes back gets a new id, and thus counts as a new one.
    entry->id = ++nextColliderId_;
    entry->slot = colliders_.size();
    colliderLookup_[&collider] = entry.get();
    Watch(*entry);
    // Being listed as changed is what gets the entry its shape and its place at the next sync.
    changed_.Add(*entry);
    colliders_.push_back(std::move(entry));
    needsSync_ = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    auto found = colliderLookup_.find(&collider);
    if (found == colliderLookup_.end())
        return;
    PhysicsColliderEntry& entry = *found->second;
    // Unplace and Unwatch still use the entry's shape, body and collider, so they come first;
    // SwapRemove destroys the entry and has to be last.
    Unplace(entry);
    Unwatch(entry);
    changed_.Remove(entry);
    colliderLookup_.erase(found);
    SwapRemove(colliders_, entry.slot);
    needsSync_ = true;
}

void PhysicsWorld::Impl::ColliderChanged(const Collider& collider) {
    auto found = colliderLookup_.find(&collider);
    // A collider that is not registered is ignored; AddCollider will list it anyway.
    if (found != colliderLookup_.end())
        changed_.Add(*found->second);
}

void PhysicsWorld::Impl::Watch(PhysicsColliderEntry& entry) {
    GameObject& object = *entry.collider->gameObject;
    // Colliders on the same object share one watch, created for the first of them.
    std::unique_ptr<PhysicsObjectWatch>& watch = watches_[&object];
    if (!watch)
        watch = std::make_unique<PhysicsObjectWatch>(object, changed_);
    watch->Add(entry);
}

void PhysicsWorld::Impl::Unwatch(PhysicsColliderEntry& entry) {
    // The result is not checked: the entry must have gone through Watch and its collider must
    // still be on the same object.
    auto found = watches_.find(entry.collider->gameObject);
    if (found->second->Remove(entry))
        watches_.erase(found);
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody) {
    if (bodyLookup_.contains(&rigidbody))
        return;
    auto body = std::make_unique<PhysicsBodyEntry>();
    body->rigidbody = &rigidbody;
    body->slot = bodies_.size();
    bodyLookup_[&rigidbody] = body.get();
    bodies_.push_back(std::move(body));
    // A new version outdates every cached attached body and makes the next Sync list all
    // colliders.
    ++bodiesVersion_;
    needsSync_ = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody) {
    auto found = bodyLookup_.find(&rigidbody);
    if (found == bodyLookup_.end())
        return;
    PhysicsBodyEntry& body = *found->second;
    // Its colliders find their new place (static, or another body) at the next sync.
    for (auto& entry : colliders_) {
        if (entry->body != &body)
            continue;
        // Parts are reset by hand instead of through Unplace, since the compound that DetachPart
        // would update goes away with the body. Triggers of the body keep their Bullet object
        // until the next sync places them again.
        if (entry->placement == PhysicsColliderEntry::Placement::Part) {
            entry->placement = PhysicsColliderEntry::Placement::None;
            entry->childIndex = -1;
        }
        // Cleared before the body is destroyed, because the pair filter reads this pointer from
        // standalone triggers.
        entry->body = nullptr;
        // Forces SyncPlacement to place the collider again even if its fields are unchanged.
        entry->placed = false;
    }
    if (body.body && body.body->getBroadphaseHandle())
        world_.removeRigidBody(body.body.get());
    bodyLookup_.erase(found);
    SwapRemove(bodies_, body.slot);
    ++bodiesVersion_;
    needsSync_ = true;
}

PhysicsBodyEntry* PhysicsWorld::Impl::FindBody(const Rigidbody& rigidbody) const {
    auto found = bodyLookup_.find(&rigidbody);
    return found == bodyLookup_.end() ? nullptr : found->second;
}

// Finding the attached body is cached until a body is added or removed or the scene's hierarchy
// changes. A rigid body that is not registered in this world counts as none.
PhysicsBodyEntry* PhysicsWorld::Impl::AttachedBody(PhysicsColliderEntry& entry) {
    const uint64_t hierarchy = entry.collider->gameObject->scene().hierarchyVersion();
    if (entry.attachedBodiesVersion != bodiesVersion_ || entry.attachedHierarchyVersion != hierarchy) {
        Rigidbody* rigidbody = entry.collider->attachedRigidbody();
        entry.attachedBody = rigidbody ? FindBody(*rigidbody) : nullptr;
        entry.attachedBodiesVersion = bodiesVersion_;
        entry.attachedHierarchyVersion = hierarchy;
    }
    return entry.attachedBody;
}

PhysicsColliderEntry* PhysicsWorld::Impl::PartOf(const btCollisionObject* object, int childIndex) {
    // A collider's own object stands for that collider whatever the child index, since an offset
    // holder has just one child.
    if (object->getUserIndex() != static_cast<int>(PhysicsObjectKind::Body))
        return static_cast<PhysicsColliderEntry*>(object->getUserPointer());
    const auto* body = static_cast<const PhysicsBodyEntry*>(object->getUserPointer());
    // For a body the index has to match `parts`, whose order RebuildBody copies into the compound;
    // -1 or an index past the end gives null.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->parts.size()))
        return nullptr;
    return body->parts[static_cast<size_t>(childIndex)];
}

void PhysicsWorld::Impl::Sync() {
    // Comes first because it may mark every body dirty, and the body loop below then adds them
    // again.
    ApplyLayerMatrix();
    for (auto& body : bodies_)
        ReadBodySettings(*body);
    if (placedBodiesVersion_ != bodiesVersion_) {
        // A body joined or left: any collider may belong to another body now.
        for (auto& entry : colliders_)
            changed_.Add(*entry);
        placedBodiesVersion_ = bodiesVersion_;
    }
    // Slot order makes the order of placement independent of the order in which the changes came
    // in.
    changed_.SortBySlot();
    // Only the changed colliders are read: a standalone one takes its pose right after its placement;
    // the parts of bodies follow their bodies below.
    for (size_t index = 0; index < changed_.size(); ++index) {
        PhysicsColliderEntry& entry = changed_[index];
        SyncPlacement(entry);
        if (entry.placement == PhysicsColliderEntry::Placement::Standalone)
            SyncStandalonePose(entry);
    }
    for (auto& body : bodies_) {
        // ReadBodySettings marks a body without a Bullet body as dirty, so SyncBodyPose can count
        // on one. After a rebuild it normally finds the same pose and just takes over the version.
        if (body->dirty)
            RebuildBody(*body);
        SyncBodyPose(*body);
    }
    for (size_t index = 0; index < changed_.size(); ++index) {
        PhysicsColliderEntry& entry = changed_[index];
        if (entry.placement == PhysicsColliderEntry::Placement::Part)
            SyncPartPose(entry);
        // A transform tells its watcher only when its cached pose goes stale. Every placed collider's pose
        // has been read by now; reading it here covers those without a shape too, so that no change of a
        // listed collider can go unheard.
        entry.collider->transform().position();
    }
    changed_.Clear();
    // Reset at the end, since detaching a part during the sync sets it again.
    needsSync_ = false;
}

void PhysicsWorld::Impl::SyncIfNeeded() {
    if (needsSync_)
        Sync();
}

void PhysicsWorld::Impl::Step(float seconds) {
    Sync();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return;
    // The narrow phase appends touches during the step, so those of the last step have to go
    // first.
    dispatcher_.ClearTriggerTouches();
    // One variable step: the game advances physics exactly once per rendered frame.
    world_.stepSimulation(seconds, 0);
    // Transforms are updated before the events, so handlers see objects where this step left them.
    WriteBackBodies();
    triggerEvents_.Report(CollectTriggerContacts());
}

void PhysicsWorld::Impl::ApplyLayerMatrix() {
    if (appliedLayerVersion_ == Physics::layerCollisionVersion())
        return;
    appliedLayerVersion_ = Physics::layerCollisionVersion();
    // Bullet filters a pair when it forms: adding every object again filters them all anew.
    for (auto& entry : colliders_) {
        // Only standalone colliders have an object here; parts come along when their bodies are
        // rebuilt below.
        if (entry->object && entry->object->getBroadphaseHandle())
            ReaddObject(*entry->object);
    }
    // RebuildBody takes a body out of the world and adds it again, which filters its pairs anew.
    for (auto& body : bodies_)
        body->dirty = true;
}

void PhysicsWorld::Impl::ReaddObject(btCollisionObject& object) {
    world_.removeStaticObject(object);
    world_.addStaticObject(object, kFilterGroup, kFilterMask);
}

void PhysicsWorld::Impl::ReadBodySettings(PhysicsBodyEntry& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    // Global gravity becomes part of each pulled body's settings, so changing it shows up as a
    // difference below and reaches Bullet through a rebuild.
    const bool pulled =
        rigidbody.useGravity && !rigidbody.isKinematic && PhysicsGeometry::IsFinite(Physics::gravity);
    // Zero, negative and non-finite masses all end up as kMinMass.
    body.settings = {.mass = std::isfinite(rigidbody.mass) ? std::max(rigidbody.mass, kMinMass) : kMinMass,
                     .gravity = pulled ? Physics::gravity : glm::vec3(0.0f),
                     .isKinematic = rigidbody.isKinematic,
                     .constraints = rigidbody.constraints,
                     .layer = ValidLayer(rigidbody.gameObject->layer())};
    // One differing field is enough to rebuild the body. `applied` is what Bullet has, `settings`
    // what it should get.
    if (!body.body || !(body.settings == body.applied))
        body.dirty = true;
}

void PhysicsWorld::Impl::SyncPlacement(PhysicsColliderEntry& entry) {
    const PhysicsColliderConfig config = ReadConfig(entry);
    // A mesh collider gets no body, so it is placed standalone even below a Rigidbody.
    PhysicsBodyEntry* body = config.shape.kind != Collider::Shape::Kind::Mesh ? AttachedBody(entry) : nullptr;
    if (entry.placed && config == entry.config && body == entry.body)
        return;
    // Has to run while the entry still holds its old shape and body, which DetachPart needs, and
    // before the shape that Bullet points at is replaced.
    Unplace(entry);
    // A change of layer, trigger flag or body alone reuses the shape, which spares a new build.
    if (!entry.shapeBuilt || !(config.shape == entry.config.shape) || config.scale != entry.config.scale) {
        entry.shape = BuildPhysicsShape(config.shape, config.scale);
        entry.shapeBuilt = true;
    }
    entry.config = config;
    entry.body = body;
    Place(entry);
}

void PhysicsWorld::Impl::Place(PhysicsColliderEntry& entry) {
    // Set even when there is no shape, so an empty collider is not placed again until something
    // about it changes.
    entry.placed = true;
    if (!entry.shape.shape)
        return;
    // Solid colliders of a body join its compound at the next rebuild. A trigger stands alone but
    // keeps entry.body, which the pair filter needs.
    if (entry.body && !entry.config.isTrigger) {
        entry.childIndex = static_cast<int>(entry.body->parts.size());
        entry.body->parts.push_back(&entry);
        entry.body->dirty = true;
        entry.placement = PhysicsColliderEntry::Placement::Part;
        return;
    }
    PlaceStandalone(entry);
}

void PhysicsWorld::Impl::PlaceStandalone(PhysicsColliderEntry& entry) {
    btCollisionShape* shape = entry.shape.shape.get();
    entry.local = entry.shape.local;
    // A Bullet object has no offset of its own, so a shape that is off centre or turned is wrapped
    // in a compound with one child. An identity offset goes without the wrapper.
    if (!(entry.local == btTransform::getIdentity())) {
        entry.offsetHolder = std::make_unique<btCompoundShape>(false, 1);
        entry.offsetHolder->addChildShape(entry.local, shape);
        shape = entry.offsetHolder.get();
    }
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(shape);
    // User data, flags and pose are set before the object is added, because adding it can already
    // form pairs and the filter reads the user data.
    object.setUserPointer(&entry);
    object.setUserIndex(static_cast<int>(PhysicsObjectKind::Collider));
    const int response = entry.config.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | response);
    if (ReadPose(entry.collider->transform(), entry.synced.position, entry.synced.rotation))
        object.setWorldTransform(ToBullet(entry.synced.position, entry.synced.rotation));
    world_.addStaticObject(object, kFilterGroup, kFilterMask);
    // Triggers stay awake so that bodies resting inside them keep reporting; solid static colliders
    // sleep like Bullet's own static bodies, so that sleeping bodies on them cost nothing.
    object.forceActivationState(entry.config.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    entry.placement = PhysicsColliderEntry::Placement::Standalone;
}

void PhysicsWorld::Impl::Unplace(PhysicsColliderEntry& entry) {
    switch (entry.placement) {
        case PhysicsColliderEntry::Placement::Standalone:
            // The object leaves the world first and is destroyed before the holder whose shape it
            // uses. entry.shape stays, so the collider can be placed again without a new build.
            world_.removeStaticObject(*entry.object);
            entry.object.reset();
            entry.offsetHolder.reset();
            break;
        case PhysicsColliderEntry::Placement::Part:
            DetachPart(entry);
            break;
        case PhysicsColliderEntry::Placement::None:
            break;
    }
    entry.placement = PhysicsColliderEntry::Placement::None;
    entry.placed = false;
}

void PhysicsWorld::Impl::DetachPart(PhysicsColliderEntry& entry) {
    PhysicsBodyEntry& body = *entry.body;
    // The compound must never point at a shape that is about to go; the body is rebuilt at the next sync.
    if (body.compound)
        body.compound->removeChildShape(entry.shape.shape.get());
    // The remaining parts move down by one, while Bullet fills the gap in the compound with its
    // last child. The two orders are sure to agree again only after RebuildBody has made a new
    // compound.
    std::erase(body.parts, &entry);
    for (size_t index = 0; index < body.parts.size(); ++index)
        body.parts[index]->childIndex = static_cast<int>(index);
    entry.childIndex = -1;
    body.dirty = true;
    needsSync_ = true;
}

void PhysicsWorld::Impl::RebuildBody(PhysicsBodyEntry& body) {
    // Compares with `applied`, which ApplyBodySettings overwrites further down, so it has to be
    // worked out here.
    const bool turnsDynamic = body.body && body.applied.isKinematic && !body.settings.isKinematic;
    // The component's velocity is taken only for the first Bullet body; a later rebuild keeps the
    // velocity Bullet has.
    const glm::vec3 startVelocity = body.body ? glm::vec3(0.0f) : body.rigidbody->velocity();
    // Taking the body out drops its pairs; adding it again at the end filters them by the new
    // settings.
    if (body.body && body.body->getBroadphaseHandle())
        world_.removeRigidBody(body.body.get());
    // A body without solid colliders gets an empty compound and still exists in Bullet.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
    body.partLayers = LayerMask::Nothing;
    for (size_t index = 0; index < body.parts.size(); ++index) {
        PhysicsColliderEntry& part = *body.parts[index];
        part.childIndex = static_cast<int>(index);
        part.local = PartLocal(body, part);
        compound->addChildShape(part.local, part.shape.shape.get());
        // Gathers the layers of all parts, which may differ from the body's own layer.
        body.partLayers.Add(part.config.layer);
    }
    if (!body.body) {
        body.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(body.settings.mass, nullptr, compound.get()));
        body.body->setUserPointer(&body);
        body.body->setUserIndex(static_cast<int>(PhysicsObjectKind::Body));
        body.body->setLinearVelocity(ToBullet(startVelocity));
    } else {
        body.body->setCollisionShape(compound.get());
    }
    // The old compound is freed here, after the Bullet body has been pointed at the new one.
    // ApplyBodySettings then computes the inertia from body.compound, so this has to come before
    // it.
    body.compound = std::move(compound);
    ApplyBodySettings(body);
    // The velocity Bullet derived from its movement as a kinematic body must not carry over into
    // free motion.
    if (turnsDynamic) {
        body.body->setLinearVelocity(btVector3(0, 0, 0));
        body.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (ReadPose(body.rigidbody->transform(), body.synced.position, body.synced.rotation)) {
        const btTransform pose = ToBullet(body.synced.position, body.synced.rotation);
        body.body->setWorldTransform(pose);
        // With both poses equal, a kinematic body gets no velocity from the jump to this pose.
        body.body->setInterpolationWorldTransform(pose);
    }
    // By now `applied` holds the new layer and kinematic flag, which the pair filter reads when
    // pairs form.
    world_.addRigidBody(body.body.get(), kFilterGroup, kFilterMask);
    // Kinematic bodies never sleep: they move by code, and triggers must see them.
    body.body->forceActivationState(body.applied.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.dirty = false;
}

void PhysicsWorld::Impl::ApplyBodySettings(PhysicsBodyEntry& body) {
    const PhysicsBodySettings& settings = body.settings;
    btRigidBody& rigid = *body.body;
    const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    btVector3 inertia(0, 0, 0);
    if (settings.isKinematic) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 keeps forces and contacts from moving a kinematic body.
        rigid.setMassProps(0, inertia);
    } else {
        rigid.setCollisionFlags(flags);
        body.compound->calculateLocalInertia(settings.mass, inertia);
        rigid.setMassProps(settings.mass, inertia);
    }
    rigid.updateInertiaTensor();
    rigid.setLinearFactor(FreeAxes(settings.constraints, 0));
    rigid.setAngularFactor(FreeAxes(settings.constraints, 3));
    // Gravity is set per body, after the mass that Bullet scales it by.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(ToBullet(settings.gravity));
    // From here on the pair filter, the velocity calls and the write-back go by these settings,
    // and ReadBodySettings measures later changes against them.
    body.applied = settings;
}

void PhysicsWorld::Impl::SyncBodyPose(PhysicsBodyEntry& body) {
    if (!ReadMovedPose(body.rigidbody->transform(), body.synced))
        return;
    const btTransform pose = ToBullet(body.synced.position, body.synced.rotation);
    body.body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the start of its motion, so that it pushes with the
    // velocity of that motion; a dynamic body moved by code is teleported.
    if (!body.applied.isKinematic) {
        body.body->setInterpolationWorldTransform(pose);
        body.body->activate(true);
    }
    // Refreshes the bounds at once, so a query before the next step finds the body at its new
    // place.
    world_.updateSingleAabb(body.body.get());
}

// Needs a standalone entry, as only those have an object; both callers check the placement first.
void PhysicsWorld::Impl::SyncStandalonePose(PhysicsColliderEntry& entry) {
    if (!ReadMovedPose(entry.collider->transform(), entry.synced))
        return;
    entry.object->setWorldTransform(ToBullet(entry.synced.position, entry.synced.rotation));
    world_.updateSingleAabb(entry.object.get());
}

void PhysicsWorld::Impl::SyncPartPose(PhysicsColliderEntry& entry) {
    PhysicsBodyEntry& body = *entry.body;
    const btTransform local = PartLocal(body, entry);
    // Right after a rebuild the offset is already current, and a part that keeps its place in the
    // body needs no update.
    if (local == entry.local)
        return;
    entry.local = local;
    // The last argument has Bullet recompute the compound's bounds, which the update of the body's
    // own bounds below relies on.
    body.compound->updateChildTransform(entry.childIndex, local, true);
    // A sleeping body has to wake to react to the new position of its part.
    body.body->activate(true);
    world_.updateSingleAabb(body.body.get());
}

btTransform PhysicsWorld::Impl::PartLocal(const PhysicsBodyEntry& body,
                                          const PhysicsColliderEntry& entry) const {
    // On the body's own object the two poses are the same, so the shape's offset is used as it is,
    // free of rounding.
    if (entry.collider->gameObject == body.rigidbody->gameObject)
        return entry.shape.local;
    glm::vec3 bodyPosition, colliderPosition;
    glm::quat bodyRotation, colliderRotation;
    // If either pose is unusable, the part keeps the offset it had.
    if (!ReadPose(body.rigidbody->transform(), bodyPosition, bodyRotation) ||
        !ReadPose(entry.collider->transform(), colliderPosition, colliderRotation))
        return entry.local;
    // The conjugate is the inverse only for a unit quaternion, which ReadPose ensures. With the
    // body at (10, 0, 0) turned 90 degrees about y and the collider at (10, 0, -2), the world
    // offset (0, 0, -2) becomes (2, 0, 0) in the body's frame.
    const glm::quat toBody = glm::conjugate(bodyRotation);
    const btTransform relative =
        ToBullet(toBody * (colliderPosition - bodyPosition), toBody * colliderRotation);
    // The shape's own offset applies first, in the collider's frame, and then the collider's pose
    // within the body.
    return relative * entry.shape.local;
}

void PhysicsWorld::Impl::WriteBackBodies() {
    for (auto& body : bodies_) {
        // Kinematic bodies are led by their transforms, so nothing flows back from Bullet.
        if (!body->body || body->applied.isKinematic)
            continue;
        const btTransform& pose = body->body->getWorldTransform();
        const glm::vec3 position = ToGlm(pose.getOrigin());
        const glm::quat rotation = ToGlm(pose.getRotation());
        // A pose that went non-finite is not written, and the transform keeps its last one.
        if (!PhysicsGeometry::IsFinite(position) || !std::isfinite(glm::dot(rotation, rotation)))
            continue;
        Transform& transform = body->rigidbody->transform();
        transform.SetPositionAndRotation(position, rotation);
        // The pose is read back from the transform because it may differ slightly from Bullet's.
        // ReadMovedPose compares exactly, and a rounding difference would look like a move by code
        // and teleport the body at the next sync.
        ReadPose(transform, body->synced.position, body->synced.rotation);
        body->synced.version = transform.poseVersion();
    }
    // Triggers riding on dynamic bodies follow them now, so that queries see them where the body is;
    // they stay listed as changed for the next sync.
    changed_.SortBySlot();
    for (size_t index = 0; index < changed_.size(); ++index) {
        PhysicsColliderEntry& entry = changed_[index];
        // Triggers on kinematic bodies took their pose in the sync before the step, and the step
        // has not moved those transforms.
        if (entry.placement == PhysicsColliderEntry::Placement::Standalone && entry.body &&
            !entry.body->applied.isKinematic)
            SyncStandalonePose(entry);
    }
}
