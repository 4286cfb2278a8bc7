#pragma once

#include <map>
#include <string>
#include <vector>

#include "online/StoreAccount.h"

namespace tolmira {

// The fields of one stored object, by name.
using CloudObject = std::map<std::string, std::string>;

// The store's cloud of objects, users and leaderboards. A call that fails throws StoreError when awaited.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual void Initialize(const StoreClient& client) = 0;
    // Fails when there is no such object.
    virtual Future<CloudObject> Get(std::string className, std::string objectId) = 0;
    virtual Future<std::vector<CloudObject>> FindEqual(std::string className, std::string field,
                                                       std::string value) = 0;
    virtual Future<> SaveUser(CloudUser user) = 0;
    // Without `overwrite` each statistic keeps its best value.
    virtual Future<> UpdateStatistics(CloudUser user, std::map<std::string, double> statistics,
                                      bool overwrite) = 0;
};

}  // namespace tolmira
