# Writes the page's service worker (src/app/window/web/service_worker.js) beside the page: the
# list of files it keeps for offline starts and the digest of their contents, which names its
# cache, so every build that changes a file is a new cache and a new service worker.
#   cmake -DDIR=<page folder> -DTEMPLATE=<service_worker.js> -P web_offline.cmake
set(names stackfire.html stackfire.js stackfire.wasm stackfire.data stackfire.webmanifest
          icon-192.png icon-512.png favicon.ico)
set(listed "")
set(digests "")
foreach(name ${names})
  if(EXISTS ${DIR}/${name})
    file(SHA256 ${DIR}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    list(APPEND listed "'${name}'")
  endif()
endforeach()
string(SHA256 PAGE_DIGEST "${digests}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
list(JOIN listed ", " PAGE_FILES)
configure_file(${TEMPLATE} ${DIR}/service-worker.js @ONLY)
