#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;
class World;
struct FieldInfo;

// Builds object trees from their JSON description (a template or a scene's roots).
//
// A node: {"name", "tag", "active", "position": [x,y,z], "rotation": [pitch,yaw,roll] in degrees,
// "scale": [x,y,z], "components": [{"type": "Name", "fields": {...}}], "children": [node...]}.
// A node with "template": "Name" is an instance of that template; its other members override the
// template root's (name, tag, active, transform), "fields": {"Type": {...}} overrides component
// fields of the instance root, and "children" are added below it.
//
// Field values are applied once the whole tree exists, so a field naming an object path can
// refer to any object of the tree; then the creation hooks run. Every problem is one log line
// naming the source and the field; the field keeps its default and building goes on.
//
// Once the values are in, every reference given by path and every binding (a button's target
// and operation, say) is checked once: a path that finds nothing, or a bound object on which no
// component answers the operation, is one error line naming the screen (the object's ancestor
// just below its root), the widget, the path and the operation, and counts as unresolved.
//
// Instances of templates named by LeaveUnbuilt are not built: each stands as an empty, inactive
// placeholder with the instance's name (its own "name", else the template's). A reference or
// binding whose path names a placeholder or runs below it is not checked and counts as nothing:
// a path below one resolves to null, a path naming one to the placeholder itself.
class ObjectBuilder {
 public:
  // Looks up a template's JSON by bare name; null when there is none.
  using TemplateSource = std::function<const nlohmann::json*(const std::string& name)>;

  ObjectBuilder(World& world, std::string source, TemplateSource templates);

  // Builds one node under `parent` (null: a root). The result is not created yet: call Finish.
  // `isTemplate`: the node is a template's root, so paths in its fields are the template's own.
  Object* Build(const nlohmann::json& node, Object* parent, bool isTemplate = false);
  // Applies the collected field values, then runs creation hooks. A path written inside a
  // template is relative to that template's instance root (or starts with the root's name);
  // a path written in a scene names one of `pathRoots` first, or is relative to the first.
  // A path that starts with "/" is the scene's, wherever it is written: "/PlayerManager",
  // "/UI Root/UI_Battle" name a root of the assembled scene (one of `pathRoots`, else of the
  // world) and the objects below it.
  void Finish(const std::vector<Object*>& pathRoots);

  // References and bindings that did not resolve, over every Finish so far.
  std::size_t unresolved() const { return unresolved_; }

  // Templates whose instances Build leaves as placeholders from now on.
  void LeaveUnbuilt(std::vector<std::string> templateNames);
  // The placeholders built so far, in build order.
  const std::vector<Object*>& placeholders() const { return placeholders_; }

 private:
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    nlohmann::json value;
    std::string where;
    Object* scope;  // the template instance the value was written in; null in a scene
  };

  // A field written as paths, as it came out of Finish.
  struct Reference {
    const PendingField* pending;
    Object* found;  // the last object its paths named; null when none did
    std::string error;
    bool reachesPlaceholder;  // one of its paths named a placeholder or ran below one
  };

  void CheckReferences(const std::vector<Reference>& references);
  void ReportUnresolved(const Component& component, const std::string& where,
                        const std::string& path, const std::string& operation,
                        const std::string& why);
  Object* BuildNode(const nlohmann::json& node, Object* parent, int depth, const std::string& where,
                    Object* scope, bool startsScope);
  void ApplyNodeHeader(const nlohmann::json& node, Object& object, const std::string& where);
  void AddComponents(const nlohmann::json& list, Object& object, const std::string& where,
                     Object* scope);
  void QueueFields(const nlohmann::json& fields, Component& component, const std::string& where,
                   Object* scope);
  void AddChildren(const nlohmann::json& list, Object& object, int depth, const std::string& where,
                   Object* scope);
  Object* Resolve(const std::string& path, Object* scope, const std::vector<Object*>& roots) const;
  Object* ResolveInScene(const std::string& path, const std::vector<Object*>& roots) const;
  bool IsPlaceholder(const Object* object) const;
  // Whether the path names a placeholder or an object below one.
  bool ReachesPlaceholder(const std::string& path, Object* scope,
                          const std::vector<Object*>& roots) const;

  World& world_;
  std::string source_;
  TemplateSource templates_;
  std::vector<PendingField> pending_;
  std::vector<Object*> built_;
  std::vector<std::string> unbuilt_;
  std::vector<Object*> placeholders_;
  std::size_t unresolved_ = 0;
};

// Reads [x, y, z]; false (and `out` untouched) when the JSON is not three numbers.
bool ReadVector3(const nlohmann::json& j, glm::vec3& out);

}  // namespace engine
